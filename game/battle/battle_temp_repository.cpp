/*
 * Keeps the counters of the current run and pays them into the saved user data. BattleStart resets
 * the run, the Add methods change a counter and then announce its new total, and BattleEnd credits
 * the run before reporting it. CreditRun remembers what it has paid, so it can run again within
 * the same run.
 */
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
    // A zero change is not announced here, unlike in AddStar and AddLevel.
    if (coin == 0) return;
    currentCoin = SaturatingAdd(currentCoin, coin);
    currentCoinChanged(currentCoin);
}

int BattleTempData::GetRandomCoin() const {
    const SharedList<int>& range = hub().bag().GetCoinRange();
    return random::Range(range[0], range[1]);
}

BattleTempRepository& BattleTempRepository::Instance() {
    // The instance is never deleted, so it stays usable while other statics are destroyed at exit.
    static auto& holder = *new BattleTempRepository;
    return holder;
}

void BattleTempRepository::BattleStart(int level) {
    _currentBattleInfo = {};
    _currentBattleInfo.Level = level;
    hub().levelRepository->CreatEndlessLevelData(ToText(level));
}

void BattleTempRepository::CreditRun() {
    const CardDataManager& hub = CardDataManager::instance();
    UserData& saved = hub.userData();
    BattleTempData& run = _currentBattleInfo;
    const int score = run.GetCurrentCoin();
    const std::string level = ToText(run.Level);
    // Recorded once, before the score below can overwrite it, so that a second credit does not
    // take this run's own score for the earlier best.
    if (!run.credited.bestScoreBefore) run.credited.bestScoreBefore = saved.BestScore(level);

    if (!saved.dilaoScore.contains(level) || saved.BestScore(level) < score) {
        saved.dilaoScore[level] = score;
    }
    // Only the part not yet paid is owed. With 100 coins and a reward of 20, the first call pays
    // 120; at 130 and 50, the next pays 30 + 30 = 60. The sum is made in 64 bits, so it cannot
    // overflow before Saturate.
    const std::int64_t owed =
        std::int64_t{score} - run.credited.coins + run.adRewardCoin - run.credited.rewardCoins;
    saved.coins = Saturate(saved.coins + owed);
    run.credited.coins = score;
    run.credited.rewardCoins = run.adRewardCoin;
    hub.userSettingsRepository->SaveOrTell();
}

void BattleTempRepository::BattleEnd() {
    CreditRun();
    SDKManager::Custom("BattleEnd", {{"gameCoin", _currentBattleInfo.GetCurrentCoin()},
                                     {"gameRewardCoin", _currentBattleInfo.adRewardCoin}});
}

int BattleTempRepository::BestScoreBeforeRun() const {
    const std::optional<int>& before = _currentBattleInfo.credited.bestScoreBefore;
    // Until the first credit, the saved best still dates from before this run.
    return before ? *before : hub().userData().BestScore(ToText(_currentBattleInfo.Level));
}

}  // namespace tamberlode
