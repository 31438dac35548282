/*
 * Creates the cards of the board and binds an entity to each. InitializeMap fills a grid of three
 * by three, with the hero in the middle and a draw from the bag for every other cell. GenerateCard
 * makes one such draw and passes it through Deal to the Create method of its kind. A draw without
 * a record yields null, and its cell stays empty. Loot does not come from the bag: DropCoin and
 * DropStar bind it to a card that the caller has made.
 */
#include "game/battle/map_initializer_engine.h"

#include "engine/core/random.h"
#include "game/battle/card_repository.h"
#include "game/battle/cards/hero_card.h"
#include "game/battle/level_battle_controller.h"
#include "game/battle/tier_engine.h"
#include "game/data/card_data_manager.h"

namespace tamberlode {
namespace {

constexpr int kCellsAcross = 3;
constexpr Vector2 kMiddle{1, 1};
constexpr int kLeastLootStars = 2;
constexpr int kMostLootStars = 3;

template <class Entity, class Record, class Kind>
bool Bind(const std::optional<Record>& record, Kind& card) {
    // The shared pointer is a temporary, so the entity outlives this line only if Init stores a
    // reference to it. Without a record the card stays unbound, and the false result makes Deal
    // destroy it.
    if (record) std::make_shared<Entity>()->Init(*record, card);
    return record.has_value();
}

void BindLoot(DropCard& card, Drop::DropType type, int amount) {
    const auto drop = std::make_shared<Drop>();
    // Coins and stars share this one value; the type given to Init tells them apart.
    drop->SetCoin_StarValue(amount);
    drop->Init(card, type);
}

}  // namespace

void MapInitializerEngine::InitializeMap(Hero& hero, int /*tier*/) {
    const HeroTable_Data gameHero = hub().CurrentHero();
    for (int x = 0; x < kCellsAcross; ++x) {
        for (int y = 0; y < kCellsAcross; ++y) {
            const Vector2 cell{static_cast<float>(x), static_cast<float>(y)};
            // The middle cell takes no draw, so a new board draws eight times from the bag and
            // raises PassCard by eight.
            Card* card = cell == kMiddle ? &DealHero(hero, gameHero) : GenerateCard(cell);
            if (!card) continue;
            // Cell (0, 2) lies at (-2.1, 2.8, 0) with the default distances. Both lists are
            // described fields, and at() throws if one has fewer than three entries.
            card->transform().SetLocalPosition({Xdistance.at(x), Ydistance.at(y), 0});
            CardRepository::Instance().AddCard(*card);
        }
    }
}

Card& MapInitializerEngine::DealHero(Hero& hero, const HeroTable_Data& record) {
    HeroCard& card = CreateCard<HeroCard>(object());
    card.MapPosition = kMiddle;
    card.IsHeroCard = true;
    hero.Init(record, card);
    return card;
}

template <class Kind>
Card* MapInitializerEngine::Deal(bool (MapInitializerEngine::*create)(Kind&, Vector2,
                                                                      const std::string&),
                                 Vector2 mapPosition, const std::string& id) {
    // Kind is deduced from the Create method passed in, so the class of the card cannot disagree
    // with the method that fills it.
    Kind& card = CreateCard<Kind>(object());
    card.MapPosition = mapPosition;
    if ((this->*create)(card, mapPosition, id)) return &card;
    // The card already hangs under the board at this point, so a failed deal has to remove it or a
    // blank card would remain there.
    DestroyNow(card.object());
    return nullptr;
}

Card* MapInitializerEngine::GenerateCard(Vector2 mapPosition) {
    using Self = MapInitializerEngine;
    const LevelBattleController::Entry entry = hub().bag().GetRandomObject();
    int& dealt = TierEngine::Instance().PassCard;
    // Counted before the switch, because CreateEnemy derives the enemy's level from this number.
    // An empty draw counts too.
    dealt = SaturatingAdd(dealt, 1);
    switch (entry.kind) {
        case ActiveEntity::Enemy: return Deal(&Self::CreateEnemy, mapPosition, entry.id);
        case ActiveEntity::Chest: return Deal(&Self::CreateChest, mapPosition, entry.id);
        case ActiveEntity::Item: return Deal(&Self::CreateItem, mapPosition, entry.id);
        case ActiveEntity::Weapon: return Deal(&Self::CreateWeapon, mapPosition, entry.id);
        case ActiveEntity::Wear: return Deal(&Self::CreateWear, mapPosition, entry.id);
        // An empty bag answers with the kind None, which ends here.
        default: return nullptr;
    }
}

bool MapInitializerEngine::CreateEnemy(EnemyCard& card, Vector2, const std::string& id) {
    const int level = TierEngine::Instance().GetCurrentEnemyLevel();
    return Bind<Enemy>(hub().EnemyRepository->GetRandomEnemy(id, level), card);
}

bool MapInitializerEngine::CreateItem(ItemCard& card, Vector2, const std::string& id) {
    return Bind<Item>(hub().ItemRepository->GetItemByRandom(id), card);
}

bool MapInitializerEngine::CreateWeapon(WeaponCard& card, Vector2, const std::string& id) {
    return Bind<Weapon>(hub().WeaponRepository->GetWeaponByRarity(id), card);
}

bool MapInitializerEngine::CreateWear(WearCard& card, Vector2, const std::string& id) {
    return Bind<Wear>(hub().WearRepository->GetWearByRarity(id), card);
}

bool MapInitializerEngine::CreateChest(ChestCard& card, Vector2, const std::string& id) {
    return Bind<Chest>(hub().ChestRepository->GetChestByRandom(id), card);
}

void MapInitializerEngine::CreateCoin(ItemCard& card, Vector2, int coinAmount) {
    std::make_shared<Item>()->Init(hub().ItemRepository->GetCoin(coinAmount), card);
}

void MapInitializerEngine::DropCoin(DropCard& card, Vector2, int coinAmount) {
    CardRepository::Instance().AddCard(card);
    // The coins given are the value of the record that GetCoin returns, not the raw amount.
    BindLoot(card, Drop::DropType::Coin, hub().ItemRepository->GetCoin(coinAmount).value);
}

void MapInitializerEngine::DropStar(DropCard& card, Vector2, int /*coinAmount*/) {
    CardRepository::Instance().AddCard(card);
    // The upper end of Range is excluded, hence the plus one: Range(2, 4) gives 2 or 3.
    BindLoot(card, Drop::DropType::Star, random::Range(kLeastLootStars, kMostLootStars + 1));
}

}  // namespace tamberlode
