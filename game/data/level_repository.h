// Levels, waves and score rewards by id, and the bag of the run that is being played.
#pragma once

#include <memory>

#include "engine/core/ordered_map.h"
#include "game/data/level_sheets.h"

namespace tamberlode {

class LevelBattleController;

class LevelRepository {
public:
    // The rows are the sheets' own.
    template <class Record>
    using RowsById = OrderedMap<std::string, const Record*>;

    // By level, then by score in rising order.
    OrderedMap<std::string, OrderedMap<int, ScoreReward>> levelReward;
    RowsById<LevelCell_Data> levelCells;
    RowsById<LevelEndless_Data> endless_Id_Data_dict;
    // Null until the first run starts.
    std::shared_ptr<LevelBattleController> levelBattleController;

    // A repeated id is a DuplicateKeyError.
    void Init();
    // Replaces the bag by a new one for that level. An unknown id is a MissingKeyError.
    void CreatEndlessLevelData(const std::string& levelId);

private:
    SharedList<LevelEndless_Data> _levels;
    SharedList<LevelCell_Data> _waves;
};

}  // namespace tamberlode
