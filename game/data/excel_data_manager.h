// A registry of sheets by a key such as "asset_HeroTable_HeroConfig", with their rows by id. The
// score rewards have no key here.
#pragma once

#include <memory>
#include <string>

#include "engine/core/value.h"
#include "game/data/card_sheets.h"
#include "game/data/level_sheets.h"

namespace tamberlode {

class ExcelDataManager {
public:
    // The first row of an id wins, over those of later sheets too. A sheet of another class than
    // the key's is a CastError; an unknown key does nothing.
    void Init(const std::string& sheetType, const std::shared_ptr<Sheet>& sheet);

    // For the empty id the sheet, as a std::shared_ptr to its class; otherwise the row itself, as a
    // std::shared_ptr to its record, or a MissingKeyError. None for an unknown key.
    Value GetData(const std::string& sheetType, const std::string& dataId) const;

private:
    // The sheet's own rows.
    template <class Table>
    using RowsById =
        OrderedMap<std::string, std::shared_ptr<typename decltype(Table::dataList)::value_type>>;

    // Hands `visit` the sheet and the map of the key; nothing for a key that has none.
    template <class Self, class Visit>
    static void ForKey(Self& self, const std::string& sheetType, const Visit& visit);

    std::shared_ptr<ChestTable> ChestTable_ChestConfig;
    RowsById<ChestTable> ChestTable_ChestConfig_Dic;
    std::shared_ptr<EnemyTable> EnemyTable_EnemyConfig;
    RowsById<EnemyTable> EnemyTable_EnemyConfig_Dic;
    std::shared_ptr<HeroTable> HeroTable_HeroConfig;
    RowsById<HeroTable> HeroTable_HeroConfig_Dic;
    std::shared_ptr<ItemTable> ItemTable_ItemConfig;
    RowsById<ItemTable> ItemTable_ItemConfig_Dic;
    std::shared_ptr<LevelCell> LevelCell_Cell;
    RowsById<LevelCell> LevelCell_Cell_Dic;
    std::shared_ptr<LevelDaily> LevelDaily_Levels;
    RowsById<LevelDaily> LevelDaily_Levels_Dic;
    std::shared_ptr<LevelEndless> LevelEndless_Levels;
    RowsById<LevelEndless> LevelEndless_Levels_Dic;
    std::shared_ptr<LevelNormal> LevelNormal_Levels;
    RowsById<LevelNormal> LevelNormal_Levels_Dic;
    std::shared_ptr<WeaponTable> WeaponTable_WeaponConfig;
    RowsById<WeaponTable> WeaponTable_WeaponConfig_Dic;
    std::shared_ptr<WearTable> WearTable_WearConfig;
    RowsById<WearTable> WearTable_WearConfig_Dic;
};

}  // namespace tamberlode
