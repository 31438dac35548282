#include "game/data/level_repository.h"

#include "game/battle/level_battle_controller.h"
#include "game/data/rows.h"

namespace tamberlode {
namespace {

constexpr int kScoreStep = 200;

OrderedMap<int, ScoreReward> RewardsByScore(const LevelReward_Data& row) {
    OrderedMap<int, ScoreReward> rewards;
    int score = 0;
    for (const ScoreReward& reward :
         {row.score200, row.score400, row.score600, row.score800, row.score1000, row.score1200,
          row.score1400, row.score1600, row.score1800, row.score2000, row.score2200, row.score2400,
          row.score2600, row.score2800, row.score3000, row.score3200, row.score3400, row.score3600,
          row.score3800}) {
        rewards.Add(score += kScoreStep, reward);
    }
    return rewards;
}

}  // namespace

void LevelRepository::Init() {
    _levels = rows::Load<LevelEndless>("LevelEndless_Levels");
    for (const LevelEndless_Data& level : _levels) endless_Id_Data_dict.Add(level.ID, &level);

    _waves = rows::Load<LevelCell>("LevelCell_Cell");
    for (const LevelCell_Data& wave : _waves) levelCells.Add(wave.ID, &wave);

    for (const LevelReward_Data& row : rows::Load<LevelReward>("LevelReward_Rewards")) {
        levelReward.Add(row.ID, RewardsByScore(row));
    }
}

void LevelRepository::CreatEndlessLevelData(const std::string& levelId) {
    levelBattleController = std::make_shared<LevelBattleController>();
    levelBattleController->SetLevelConfig(endless_Id_Data_dict.at(levelId));
}

}  // namespace tamberlode
