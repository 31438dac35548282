// The record of the run being played, and its process-wide holder. Both outlive scenes.
//
// A run opens with BattleStart and is closed by exactly one BattleEnd, from the button that leaves
// it. The hero's death alone does not close it, but credits the run so far: a phone may end the
// game on the game-over screen without warning. Each crediting adds only what the save lacks of the
// run.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/callback.h"

namespace tamberlode {

class BattleTempData {
public:
    int GetCurrentStar() const { return currentStar; }
    int GetCurrentLevel() const { return currentLevel; }
    int GetCurrentCoin() const { return currentCoin; }

    // Each tells its handlers the new total; AddCoin(0) alone does nothing.
    void AddStar(int change);
    void AddLevel(int level);
    void AddCoin(int coin);

    // The amount of one coin drop on this level.
    int GetRandomCoin() const;

    // Bonuses that opened chests have left, each waiting for a video.
    std::vector<int> adCoins;
    std::vector<int> adStars;

    Callback<void(int)> currentStarChanged;
    Callback<void(int)> currentLevelChanged;
    Callback<void(int)> currentCoinChanged;

    int adRewardCoin = 0;  // credited once the video is watched, but not part of the score
    int currentTurn = 0;
    int Level = 0;         // the id of the level being played
    int ShowAdReLife = 0;  // revives used

private:
    friend class BattleTempRepository;

    // What the save holds of this run.
    struct Credited {
        int coins = 0;
        int rewardCoins = 0;
        std::optional<int> bestScoreBefore;  // the level's, when the run was first credited
    };

    int currentStar = 0;
    int currentLevel = 0;  // the hero's, within this run
    int currentCoin = 0;   // the score
    Credited credited;
};

class BattleTempRepository {
public:
    static BattleTempRepository& Instance();

    BattleTempData& currentBattleInfo() { return _currentBattleInfo; }

    // A fresh record without handlers, and the level's bag.
    void BattleStart(int level);
    // Keeps the best score, credits what is not yet credited of the coins and the video's bonus,
    // and saves, all in one write.
    void CreditRun();
    // Credits the rest of the run, and reports it.
    void BattleEnd();
    // The level's best score from before this run, even once the run has beaten it.
    int BestScoreBeforeRun() const;

private:
    BattleTempData _currentBattleInfo;
};

inline BattleTempData& currentRun() {
    return BattleTempRepository::Instance().currentBattleInfo();
}

}  // namespace tamberlode
