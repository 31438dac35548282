/*
 * Plays a run greedily, by tapping cards and buttons. TakeTurn scores the cards one step from the
 * hero and taps the best, PlayUntil repeats that until a condition holds or the hero dies, and
 * PlayUntilFallen breaks off for levels and bonuses.
 */
#include "tests/play/adventurer.h"

#include "engine/scene/scene.h"
#include "game/battle/battle_temp_repository.h"
#include "game/battle/card_repository.h"
#include "game/battle/cards/enemy_card.h"
#include "game/battle/map_manager.h"
#include "game/screens/level_up.h"

namespace tamberlode {
namespace {

constexpr int kMostTurns = 3000;

const MapManager& board() {
    return *Ref(scene::FindComponent<MapManager>());
}

int Appeal(const Card& card, const Hero& hero) {
    switch (card.GetEntity()) {
        case ActiveEntity::Enemy: {
            const auto& enemy = dynamic_cast<const EnemyCard&>(card).GetEnemy()._enemydata;
            // Rounded up: health 7 against damage 3 takes (7 + 2) / 3 = 3 blows. With attack 2
            // that is an appeal of -6, below the 1 to 4 of other cards.
            const int blows = (enemy.health + hero.Damage() - 1) / hero.Damage();
            return -blows * enemy.attack;
        }
        case ActiveEntity::Weapon: return hero.Weapon ? 1 : 4;
        case ActiveEntity::Wear: return hero.Wear ? 1 : 4;
        case ActiveEntity::Item: return 3;
        default: return 2;
    }
}

bool CanLevelUp() {
    return currentRun().GetCurrentStar() >= LevelUpOffer::NextLevelCost();
}

bool HasBonus() {
    return !currentRun().adStars.empty() || !currentRun().adCoins.empty();
}

}  // namespace

void Adventurer::TakeTurn() {
    const Hero& hero = board().Hero;
    const Card* best = nullptr;
    for (const Vector2 step : Extensions::kSteps) {
        const Card* card = CardRepository::Instance().GetCardAtPoint(hero.MapPosition() + step);
        // Strictly greater, so between equals the earlier step in kSteps wins.
        if (card && (!best || Appeal(*card, hero) > Appeal(*best, hero))) best = card;
    }
    Tap(best->object());
    WaitUntil([&] { return board().isReady() || !hero.IsAlive(); });
}

bool Adventurer::PlayUntil(const std::function<bool()>& condition) {
    for (int turn = 0; turn < kMostTurns; ++turn) {
        // Checked before the condition, so true also means that the hero lives.
        if (!board().Hero.IsAlive()) return false;
        if (condition()) return true;
        TakeTurn();
    }
    throw RangeError("The run does not end");
}

void Adventurer::PlayUntilFallen() {
    // If stars are left for another level, PlayUntil answers at once, without a turn, and the loop
    // buys again.
    while (PlayUntil([] { return CanLevelUp() || HasBonus(); })) {
        Use("GameUI.ClickCharacter");
        if (CanLevelUp()) Use("GameCharacterPlayerItem.ClickUpgread");
        Choose(HasBonus() ? "Offers/Watch" : "GameCharacterWindow/Close");
    }
}

}  // namespace tamberlode
