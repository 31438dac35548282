/*
 * Writes the run's coin count into two texts at once and reports the screen; the best score
 * follows 0.2 seconds later through a timer callback.
 */
#include "game/screens/game_over_screen.h"

#include "framework/sdk/sdk_manager.h"
#include "framework/services/timer.h"
#include "game/battle/battle_temp_repository.h"
#include "game/data/texts.h"

namespace tamberlode {
namespace {

constexpr float kBestScoreDelay = 0.2f;

}  // namespace

void GameOverScreenInitializer::Start() {
    // Read once, so a later change of the run's coins does not reach these two texts through this
    // class.
    const std::string coins = ToText(currentRun().GetCurrentCoin());
    coinsLastRoundText->Require<Text>().text = coins;
    incentivizedCoinsText->Require<Text>().text = coins;
    SDKManager::Custom("PlayerOpen", "GameOver");
    Timer::DelayCallBack(kBestScoreDelay, {this, &GameOverScreenInitializer::ShowBestScore});
}

void GameOverScreenInitializer::ShowBestScore(const Args&) {
    text->text = Localised("bestScore", BattleTempRepository::Instance().BestScoreBeforeRun());
}

}  // namespace tamberlode
