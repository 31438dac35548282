// Read access to the sheets of cards. Each Init loads its sheet and localises the names in it.
//
// What is handed out is a copy, whose numbers may fall during a run. A lookup that takes a text
// goes by id, whatever its name says; an unknown id is logged as an exception and gives none.
#pragma once

#include <optional>

#include "game/data/card_sheets.h"

namespace tamberlode {

class EnemyRepository {
public:
    SharedList<EnemyTable_Data> Enemies;
    std::string EnemiesFileName = "EnemyTable_EnemyConfig";

    void Init();
    // Both are raised to the level.
    std::optional<EnemyTable_Data> GetRandomEnemy(const std::string& id, int level) const;
    EnemyTable_Data GetRandomEnemy(int rarity, int level) const;
    static EnemyTable_Data& UpGreadLevel(EnemyTable_Data& enemyData, int level);
};

class ItemRepository {
public:
    SharedList<ItemTable_Data> Items;
    std::string ItemsFileName = "ItemTable_ItemConfig";

    void Init();
    std::optional<ItemTable_Data> GetItemByRandom(const std::string& id) const;
    // The row "1", which must exist, with that value.
    ItemTable_Data GetCoin(int coinAmount) const;
};

class WeaponRepository {
public:
    SharedList<WeaponTable_Data> Weapons;
    std::string WeaponsFileName = "WeaponTable_WeaponConfig";

    void Init();
    std::optional<WeaponTable_Data> GetWeaponByRarity(const std::string& id) const;
    WeaponTable_Data GetWeaponByRarity(int rarity) const;
    // Logs nothing for an unknown id.
    std::optional<WeaponTable_Data> GetWeapon(const std::string& weaponId) const;
};

class WearRepository {
public:
    SharedList<WearTable_Data> Wears;
    std::string WeaponsFileName = "WearTable_WearConfig";

    void Init();
    std::optional<WearTable_Data> GetWearByRarity(const std::string& id) const;
};

class ChestRepository {
public:
    SharedList<ChestTable_Data> Chests;
    std::string EnemiesFileName = "ChestTable_ChestConfig";

    void Init();
    std::optional<ChestTable_Data> GetChestByRandom(const std::string& id) const;
    // Any chest's own row. Chests have no levels.
    const ChestTable_Data& GetRandomEnemy(int level) const;
    static ChestTable_Data& UpGreadLevel(ChestTable_Data& enemyData, int /*level*/) {
        return enemyData;
    }
};

}  // namespace tamberlode
