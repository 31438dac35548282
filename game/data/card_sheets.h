// The sheets of heroes and cards. Names and descriptions are replaced at start-up by localised
// ones. Fields marked "unused" are columns that the game does not read.
#pragma once

#include "game/data/shared_list.h"
#include "game/data/sheet_record.h"

namespace tamberlode {

struct HeroTable_Data : SheetRecord<HeroTable_Data, 7, 16> {
    std::string ID;
    int health = 0;
    int attack = 0;
    std::string name;
    std::string sprite;  // an asset's name
    std::string effect;  // unused
    std::string description;
    std::string unlocktype;  // the currency of unlocking and of upgrades: "coin" or "diamond"
    int unlockCost = 0;
    int precedence = 0;
    std::string skill;  // "Leech", "Gold" or "MoveRecover"
    int everyLevelHealth = 0;
    int everyLevelAttack = 0;
    std::string moveEffect;       // "MoveHealthAdd"
    int nextUpgradeCost = 0;      // set on copies by the repository
    SharedList<int> upgradeCost;  // entry k buys upgrade level k + 1

    DESCRIBE(HeroTable_Data, void, ID, health, attack, name, sprite, effect, description,
             unlocktype, unlockCost, precedence, skill, everyLevelHealth, everyLevelAttack,
             moveEffect, nextUpgradeCost, upgradeCost)
};

struct EnemyTable_Data : SheetRecord<EnemyTable_Data, 26, 10> {
    std::string ID;
    int health = 0;
    int attack = 0;
    std::string name;
    std::string sprite;      // a path in the built-in resources, as in the records below
    std::string moveEffect;  // unused
    int rarity = 0;
    std::string healthDeviance;  // unused
    int everyLevelAttack = 0;
    int everyLevelHealth = 0;

    DESCRIBE(EnemyTable_Data, void, ID, health, attack, name, sprite, moveEffect, rarity,
             healthDeviance, everyLevelAttack, everyLevelHealth)
};

struct ItemTable_Data : SheetRecord<ItemTable_Data, 5, 6> {
    std::string ID;
    std::string name;
    int value = 0;
    int rarity = 0;  // unused
    std::string sprite;
    std::string effect;  // "Heal" or "Coin"

    DESCRIBE(ItemTable_Data, void, ID, name, value, rarity, sprite, effect)
};

// What weapons and armour have alike.
struct GearData {
    std::string ID;
    std::string name;
    std::string sprite;
    int value = 0;              // a weapon's bonus and durability; the hits that armour absorbs
    std::string valueDeviance;  // unused
    std::string effect;         // "Gold" or "Leech"
    int everyLevelAttack = 0;   // unused
    std::string soundPrefix;
    int rarity = 0;

    DESCRIBE(GearData, void, ID, name, sprite, value, valueDeviance, effect, everyLevelAttack,
             soundPrefix, rarity)
};

struct WeaponTable_Data : GearData, SheetRecord<WeaponTable_Data, 9, 9> {
    DESCRIBE(WeaponTable_Data, GearData)
};

struct WearTable_Data : GearData, SheetRecord<WearTable_Data, 9, 9> {
    DESCRIBE(WearTable_Data, GearData)
};

struct ChestTable_Data : SheetRecord<ChestTable_Data, 6, 5> {
    std::string ID;
    std::string name;
    std::string sprite;
    bool hasAD = false;      // unused
    std::string RewardType;  // "Coin" or "Star"

    DESCRIBE(ChestTable_Data, void, ID, name, sprite, hasAD, RewardType)
};

// clang-format off
struct HeroTable : BaseSheet<HeroTable_Data> { DESCRIBE(HeroTable, BaseSheet) };
struct EnemyTable : BaseSheet<EnemyTable_Data> { DESCRIBE(EnemyTable, BaseSheet) };
struct ItemTable : BaseSheet<ItemTable_Data> { DESCRIBE(ItemTable, BaseSheet) };
struct WeaponTable : BaseSheet<WeaponTable_Data> { DESCRIBE(WeaponTable, BaseSheet) };
struct WearTable : BaseSheet<WearTable_Data> { DESCRIBE(WearTable, BaseSheet) };
struct ChestTable : BaseSheet<ChestTable_Data> { DESCRIBE(ChestTable, BaseSheet) };
// clang-format on

}  // namespace tamberlode
