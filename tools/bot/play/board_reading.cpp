/*
 * Turns the live battle into the plain values of a Board, and finds the card object for a cell
 * once a choice is made. Both directions share CellOf, so a cell chosen on the board leads back to
 * the card that was read there. The cards have to stay where they are between the two calls,
 * because a Board keeps no link to them.
 */
#include "tools/bot/play/board_reading.h"

#include "framework/app/constants.h"
#include "game/battle/battle_temp_repository.h"
#include "game/battle/card_repository.h"
#include "game/battle/cards/enemy_card.h"
#include "game/battle/cards/pickup_cards.h"
#include "game/battle/entities/hero.h"
#include "game/battle/level_battle_controller.h"
#include "game/battle/tier_engine.h"
#include "game/data/card_data_manager.h"

namespace tamberlode::bot {
namespace {

constexpr int kUsualFirstBlow = 2;

// The fraction of a position is dropped: x 2 and y 1 give cell 5.
int CellOf(const Card& card) {
    return Truncate(card.MapPosition.y) * Board::kSide + Truncate(card.MapPosition.x);
}

// A name that is neither of the two counts as no effect.
Effect EffectNamed(const std::string& name) {
    if (name == Const::Gold) return Effect::Gold;
    return name == Const::Leech ? Effect::Leech : Effect::None;
}

Tile GearTile(Kind kind, const GearData& gear) {
    return {.kind = kind, .value = gear.value, .effect = EffectNamed(gear.effect)};
}

Tile TileOf(const Card& card) {
    switch (card.GetEntity()) {
        case ActiveEntity::Enemy: {
            const EnemyTable_Data& enemy = card.Require<EnemyCard>().GetEnemy()._enemydata;
            return {Kind::Enemy, enemy.health, enemy.attack};
        }
        case ActiveEntity::Chest:
            // The value stays 0, for a closed chest does not show its content; Board::After puts
            // the usual loot in its place.
            return {card.GetDropType() == Drop::DropType::Star ? Kind::StarChest : Kind::CoinChest};
        case ActiveEntity::Item: {
            const ItemTable_Data& item = card.Require<ItemCard>().GetItem()._itemdata;
            return {item.effect == "Heal" ? Kind::Healing : Kind::Coins, item.value};
        }
        case ActiveEntity::Drop: {
            const Drop& loot = card.Require<DropCard>().GetDrop();
            return {loot.dropType == Drop::DropType::Star ? Kind::Stars : Kind::Coins,
                    loot.coin_star};
        }
        case ActiveEntity::Weapon:
            return GearTile(Kind::Weapon, card.Require<WeaponCard>().GetWeapon()._weapondata);
        case ActiveEntity::Wear:
            return GearTile(Kind::Armour, card.Require<WearCard>().GetWear()._wearData);
        // What has no case here reads as Hidden, which ChooseCell passes over.
        default: return {};
    }
}

}  // namespace

Board ReadBoard(const Hero& hero) {
    // The two ends of the range are averaged in whole numbers, so 3 and 6 give 4. At least 1 is
    // kept because the policy divides by the usual loot.
    const SharedList<int>& loot = CardDataManager::instance().bag().GetCoinRange();
    // The initialisers must keep the order in which Board declares its fields. Tiles and heroCell
    // are left at their defaults and filled in below.
    Board board{.health = hero.heroData.health,
                .maxHealth = hero.MaxHealth,
                .attack = hero.heroData.attack,
                .weapon = hero.Weapon ? GearTile(Kind::Weapon, *hero.Weapon) : Tile{},
                .armour = hero.Wear ? GearTile(Kind::Armour, *hero.Wear) : Tile{},
                .skill = EffectNamed(hero.heroData.skill),
                .skillLevel = hero.SkillLevel,
                .healsBySteps = hero.heroData.moveEffect == Const::MoveHealthAdd,
                .coins = currentRun().GetCurrentCoin(),
                .stars = currentRun().GetCurrentStar(),
                .usualLoot = std::max(1, (loot[0] + loot[1]) / 2),
                .usualBlow = kUsualFirstBlow + TierEngine::Instance().GetCurrentEnemyLevel()};
    for (const Ref<Card>& card : CardRepository::Instance().GetCards()) {
        // A cell without a card stays Hidden, and a position off the board throws here.
        board.tiles.at(CellOf(*card)) = TileOf(*card);
        if (card->IsHeroCard) board.heroCell = CellOf(*card);
    }
    return board;
}

// ChooseCell answers -1 when it finds nothing to take, and that ends in the error below.
SceneObject& CardAt(int cell) {
    for (const Ref<Card>& card : CardRepository::Instance().GetCards()) {
        if (CellOf(*card) == cell) return card->object();
    }
    throw NoneError(Format("There is no card in cell {0}", cell));
}

}  // namespace tamberlode::bot
