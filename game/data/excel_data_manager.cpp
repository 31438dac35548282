#include "game/data/excel_data_manager.h"

#include "game/data/card_sheets.h"
#include "game/data/level_sheets.h"

namespace tamberlode {

template <class Table>
void ExcelDataManager::Store(Shelf& shelf, const std::shared_ptr<Sheet>& sheet) {
    using Record = typename decltype(Table::dataList)::value_type;
    const auto table = std::dynamic_pointer_cast<Table>(sheet);
    if (!table) throw CastError("The sheet is no " + ClassName<Table>());
    shelf.sheet = table;
    for (Record& row : table->dataList) {
        if (!shelf.rows.contains(row.ID))
            shelf.rows.Add(row.ID, std::shared_ptr<Record>(table, &row));
    }
}

ExcelDataManager::ExcelDataManager()
    : _shelves{
          {"asset_ChestTable_ChestConfig", {&Store<ChestTable>}},
          {"asset_EnemyTable_EnemyConfig", {&Store<EnemyTable>}},
          {"asset_HeroTable_HeroConfig", {&Store<HeroTable>}},
          {"asset_ItemTable_ItemConfig", {&Store<ItemTable>}},
          {"asset_LevelCell_Cell", {&Store<LevelCell>}},
          {"asset_LevelDaily_Levels", {&Store<LevelDaily>}},
          {"asset_LevelEndless_Levels", {&Store<LevelEndless>}},
          {"asset_LevelNormal_Levels", {&Store<LevelNormal>}},
          {"asset_WeaponTable_WeaponConfig", {&Store<WeaponTable>}},
          {"asset_WearTable_WearConfig", {&Store<WearTable>}},
      } {}

void ExcelDataManager::Init(const std::string& sheetType, const std::shared_ptr<Sheet>& sheet) {
    if (Shelf* shelf = _shelves.Find(sheetType)) shelf->store(*shelf, sheet);
}

Value ExcelDataManager::GetData(const std::string& sheetType, const std::string& dataId) const {
    const Shelf* shelf = _shelves.Find(sheetType);
    if (!shelf) return {};
    return dataId.empty() ? shelf->sheet : shelf->rows.at(dataId);
}

}  // namespace tamberlode
