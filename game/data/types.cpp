/*
 * Enters the sheet tables and their _Data types in the type registry under "game". A sheet record
 * looks its type up there, so registration must come before its first Init or ToString.
 */
#include "game/data/types.h"

#include "engine/core/type_of.h"
#include "game/data/card_sheets.h"
#include "game/data/level_sheets.h"

namespace tamberlode {

void RegisterSheetTypes() {
    types::Register<HeroTable, EnemyTable, ItemTable, WeaponTable, WearTable, ChestTable, LevelCell,
                    LevelEndless, LevelNormal, LevelDaily, LevelReward>("game");
    types::Register<HeroTable_Data, EnemyTable_Data, ItemTable_Data, WeaponTable_Data,
                    WearTable_Data, ChestTable_Data, LevelCell_Data, LevelEndless_Data,
                    LevelNormal_Data, LevelDaily_Data, LevelReward_Data>("game");
}

}  // namespace tamberlode
