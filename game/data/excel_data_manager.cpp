#include "game/data/excel_data_manager.h"

namespace tamberlode {

template <class Self, class Visit>
void ExcelDataManager::ForKey(Self& self, const std::string& sheetType, const Visit& visit) {
    if (sheetType == "asset_ChestTable_ChestConfig") {
        visit(self.ChestTable_ChestConfig, self.ChestTable_ChestConfig_Dic);
    } else if (sheetType == "asset_EnemyTable_EnemyConfig") {
        visit(self.EnemyTable_EnemyConfig, self.EnemyTable_EnemyConfig_Dic);
    } else if (sheetType == "asset_HeroTable_HeroConfig") {
        visit(self.HeroTable_HeroConfig, self.HeroTable_HeroConfig_Dic);
    } else if (sheetType == "asset_ItemTable_ItemConfig") {
        visit(self.ItemTable_ItemConfig, self.ItemTable_ItemConfig_Dic);
    } else if (sheetType == "asset_LevelCell_Cell") {
        visit(self.LevelCell_Cell, self.LevelCell_Cell_Dic);
    } else if (sheetType == "asset_LevelDaily_Levels") {
        visit(self.LevelDaily_Levels, self.LevelDaily_Levels_Dic);
    } else if (sheetType == "asset_LevelEndless_Levels") {
        visit(self.LevelEndless_Levels, self.LevelEndless_Levels_Dic);
    } else if (sheetType == "asset_LevelNormal_Levels") {
        visit(self.LevelNormal_Levels, self.LevelNormal_Levels_Dic);
    } else if (sheetType == "asset_WeaponTable_WeaponConfig") {
        visit(self.WeaponTable_WeaponConfig, self.WeaponTable_WeaponConfig_Dic);
    } else if (sheetType == "asset_WearTable_WearConfig") {
        visit(self.WearTable_WearConfig, self.WearTable_WearConfig_Dic);
    }
}

void ExcelDataManager::Init(const std::string& sheetType, const std::shared_ptr<Sheet>& sheet) {
    ForKey(*this, sheetType, [&](auto& stored, auto& rows) {
        using Table = typename std::decay_t<decltype(stored)>::element_type;
        using Record = typename decltype(Table::dataList)::value_type;
        const auto table = std::dynamic_pointer_cast<Table>(sheet);
        if (!table) throw CastError("The sheet is no " + ClassName<Table>());
        stored = table;
        for (Record& row : table->dataList) {
            if (!rows.contains(row.ID)) rows.Add(row.ID, std::shared_ptr<Record>(table, &row));
        }
    });
}

Value ExcelDataManager::GetData(const std::string& sheetType, const std::string& dataId) const {
    Value found;
    ForKey(*this, sheetType, [&](const auto& stored, const auto& rows) {
        if (!dataId.empty()) {
            found = rows.at(dataId);
        } else if (stored) {
            found = stored;
        }
    });
    return found;
}

}  // namespace tamberlode
