#include "game/battle/battle_temp_repository.h"

#include "engine/core/random.h"
#include "framework/sdk/sdk_manager.h"
#include "game/battle/level_battle_controller.h"
#include "game/data/card_data_manager.h"

namespace tamberlode {

void BattleTempData::AddStar(int change) {
    currentStar = SaturatingAdd(currentStar, change);
    currentStarChanged(currentStar);
}

void BattleTempData::AddLevel(int level) {
    currentLevel = SaturatingAdd(currentLevel, level);
    currentLevelChanged(currentLevel);
}

void BattleTempData::AddCoin(int coin) {
    if (coin == 0) return;
    currentCoin = SaturatingAdd(currentCoin, coin);
    currentCoinChanged(currentCoin);
}

int BattleTempData::GetRandomCoin() const {
    const SharedList<int>& range = hub().bag().GetCoinRange();
    return random::Range(range[0], range[1]);
}

BattleTempRepository& BattleTempRepository::Instance() {
    static auto& holder = *new BattleTempRepository;
    return holder;
}

void BattleTempRepository::BattleStart(int level) {
    _currentBattleInfo = {};
    _currentBattleInfo.Level = level;
    hub().levelRepository->CreatEndlessLevelData(ToText(level));
}

void BattleTempRepository::BattleEnd() {
    const CardDataManager& hub = CardDataManager::instance();
    UserData& saved = hub.userData();
    const int score = _currentBattleInfo.GetCurrentCoin();
    const int bonus = _currentBattleInfo.adRewardCoin;

    const std::string level = ToText(_currentBattleInfo.Level);
    if (!saved.dilaoScore.contains(level) || saved.BestScore(level) < score) {
        saved.dilaoScore[level] = score;
    }
    saved.coins = Saturate(std::int64_t{saved.coins} + score + bonus);
    hub.userSettingsRepository->SaveOrTell();
    SDKManager::Custom("BattleEnd", {{"gameCoin", score}, {"gameRewardCoin", bonus}});
}

}  // namespace tamberlode
