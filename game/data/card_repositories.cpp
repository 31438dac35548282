#include "game/data/card_repositories.h"

#include "game/data/growth.h"
#include "game/data/rows.h"

namespace tamberlode {
namespace {

constexpr char kCoinId[] = "1";

}  // namespace

void EnemyRepository::Init() {
    Enemies = rows::LoadNamed<EnemyTable>(EnemiesFileName, "Enemy");
}

std::optional<EnemyTable_Data> EnemyRepository::GetRandomEnemy(const std::string& id,
                                                               int level) const {
    std::optional<EnemyTable_Data> enemy = rows::CopyOrReport(Enemies, id, "enemy:");
    if (enemy) UpGreadLevel(*enemy, level);
    return enemy;
}

EnemyTable_Data EnemyRepository::GetRandomEnemy(int rarity, int level) const {
    EnemyTable_Data enemy = rows::CopyAnyOfRarity(Enemies, rarity);
    return UpGreadLevel(enemy, level);
}

EnemyTable_Data& EnemyRepository::UpGreadLevel(EnemyTable_Data& enemyData, int level) {
    enemyData.attack = Grown(enemyData.attack, enemyData.everyLevelAttack, level);
    enemyData.health = Grown(enemyData.health, enemyData.everyLevelHealth, level);
    return enemyData;
}

void ItemRepository::Init() {
    Items = rows::LoadNamed<ItemTable>(ItemsFileName, "Item");
}

std::optional<ItemTable_Data> ItemRepository::GetItemByRandom(const std::string& id) const {
    return rows::CopyOrReport(Items, id, "item:");
}

ItemTable_Data ItemRepository::GetCoin(int coinAmount) const {
    std::optional<ItemTable_Data> coin = rows::Copy(Items, kCoinId);
    if (!coin) throw MissingKeyError(ItemsFileName + " has no row for the coin");
    coin->value = coinAmount;
    return *coin;
}

void WeaponRepository::Init() {
    Weapons = rows::LoadNamed<WeaponTable>(WeaponsFileName, "Weapon");
}

std::optional<WeaponTable_Data> WeaponRepository::GetWeaponByRarity(const std::string& id) const {
    return rows::CopyOrReport(Weapons, id, "weapons:");
}

WeaponTable_Data WeaponRepository::GetWeaponByRarity(int rarity) const {
    return rows::CopyAnyOfRarity(Weapons, rarity);
}

std::optional<WeaponTable_Data> WeaponRepository::GetWeapon(const std::string& weaponId) const {
    return rows::Copy(Weapons, weaponId);
}

void WearRepository::Init() {
    Wears = rows::LoadNamed<WearTable>(WeaponsFileName, "Wear");
}

std::optional<WearTable_Data> WearRepository::GetWearByRarity(const std::string& id) const {
    return rows::CopyOrReport(Wears, id, "Wears:");
}

void ChestRepository::Init() {
    Chests = rows::LoadNamed<ChestTable>(EnemiesFileName, "Chest");
}

std::optional<ChestTable_Data> ChestRepository::GetChestByRandom(const std::string& id) const {
    return rows::CopyOrReport(Chests, id, "chest:");
}

const ChestTable_Data& ChestRepository::GetRandomEnemy(int /*level*/) const {
    return Chests[random::Range(0, static_cast<int>(Chests.size()))];
}

}  // namespace tamberlode
