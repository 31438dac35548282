// The timed sequences of the board. They end with the scene, wherever they have got to.
#include "engine/core/log.h"
#include "game/battle/battle_temp_repository.h"
#include "game/battle/card_repository.h"
#include "game/battle/cards/hero_card.h"
#include "game/battle/map_manager.h"

namespace tamberlode {
namespace {

constexpr Seconds kCardVanishes{0.25f};
constexpr Seconds kHalfAStep{0.15f};
constexpr Seconds kChestRattles{0.3f};
constexpr Seconds kChestStandsOpen{0.3f};
constexpr Seconds kCardTurnsOver{0.5f};
constexpr Seconds kLootSettles{0.1f};
constexpr Seconds kMourning{0.5f};
constexpr Seconds kBetweenFallingCards{0.25f};
constexpr float kFallTime = 0.4f;

}  // namespace

Routine MapManager::MoveSequence(Ref<Card> card) {
    _anybusy = true;
    // Input returns before the last step's slide has ended, so the card may still be on its way.
    const Vector3 place = card->restingPosition();
    const Vector2 cell = card->MapPosition;
    CardRepository::Instance().RemoveCardAtPoint(cell);
    card->DestroyCardDelay();
    co_await kCardVanishes;

    _movementEngine->MoveAndFill(*Hero.heroCard, place, cell);
    co_await kHalfAStep;

    CardRepository::Instance().MoveEffect();
    co_await kHalfAStep;

    _anybusy = false;
    EndIfStranded();
    co_await NextFrame{};
}

Routine MapManager::ChestSequence(Ref<ChestCard> card) {
    _anybusy = true;
    card->PlayEffect("shake");
    co_await kChestRattles;

    card->ChestOpen();
    co_await kChestStandsOpen;

    co_await StartRoutine(LootSequence(card));
    _anybusy = false;
}

Routine MapManager::LootSequence(Ref<Card> card) {
    card->FlipAnimationBack();
    co_await kCardTurnsOver;

    const Vector2 cell = card->MapPosition;
    CardRepository::Instance().RemoveCardAtPoint(cell);
    card->DestroyCardNow();
    DropCard& loot = CreateCard<DropCard>(object());
    loot.FlipAnimationForword();
    loot.MapPosition = cell;
    loot.transform().SetPosition(card->restingPosition());
    if (card->GetDropType() == Drop::DropType::Star) {
        _mapInitializer->DropStar(loot, cell, 0);
    } else {
        _mapInitializer->DropCoin(loot, cell, currentRun().GetRandomCoin());
    }
    co_await kLootSettles;

    _enemybusy = false;
    co_await NextFrame{};
}

Routine MapManager::DeathSequence() {
    _anybusy = true;
    _folding = true;
    // From here a game closed without warning loses nothing: the game-over screen only adds the
    // video's bonus.
    BattleTempRepository::Instance().CreditRun();
    co_await kMourning;

    for (std::size_t i = 0; i < CardRepository::Instance().GetCards().size(); ++i) {
        if (Card* card = CardRepository::Instance().GetCards()[i].get()) {
            tween::Scale(card->transform(), 0, kFallTime);
        } else {
            log::Error("不存在");
        }
        co_await kBetweenFallingCards;
    }
    co_await kMourning;

    _anybusy = false;
    // A player who leaves in this very frame has been credited, and must not be so again.
    if (!scene::isLoadPending()) scene::Load("GameOver");
}

void MapManager::EndIfStranded() {
    for (const Vector2 step : Extensions::kSteps) {
        if (CardRepository::Instance().GetCardAtPoint(Hero.MapPosition() + step)) return;
    }
    StartRoutine(DeathSequence());
}

}  // namespace tamberlode
