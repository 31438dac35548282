/*
 * Lets the bot play the real game in two ways. One run goes through a Player, and its outcome is
 * checked against the save file; batches of seeded trials then compare the sensible policy with
 * the random one.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/platform/frame_loop.h"
#include "game/data/user_data.h"
#include "tests/support/player.h"
#include "tools/bot/trials/errands.h"
#include "tools/bot/trials/trials.h"

namespace tamberlode::bot {
namespace {

constexpr double kLongFrame = 1.0 / 3;

TEST(Bot, PlaysARunToItsEndWhichIsCreditedAndEarnsItsRewards) {
    Player player;
    // Has to follow the Player, whose constructor switches the log on. Left on, those errors would
    // fail the test when the Player goes.
    log::SetEnabled(false);  // the bag logs each new wave as an error
    // Reads the file anew at each call, so the checks see what is on disk at that moment.
    const auto saved = [&] { return Json::Parse(files::Read(player.DataFile("userData.json"))); };
    Finger finger(&RunFrame, kLongFrame);

    const Outcome outcome = Bot(finger, Policy::sensible).PlayRun(kFirstLevelId, 1);
    EXPECT_THAT(outcome.turns, testing::AllOf(testing::Ge(80), testing::Le(250)));
    EXPECT_EQ(saved()["coins"], outcome.score);
    EXPECT_EQ(saved()["dilaoScore"][kFirstLevelId], outcome.score);

    EXPECT_TRUE(ClaimRewards(finger, kFirstLevelId));
    EXPECT_EQ(saved()["endlessLevelLock"]["10002"], true);
}

TEST(Bot, SenseBeatsChanceAndTheLengthOfFramesChangesNothing) {
    const bot::Setup sensible{kFirstHeroId, 0, kFirstLevelId, Policy::sensible};
    const bot::Setup random{kFirstHeroId, 0, kFirstLevelId, Policy::random};
    Trials trials{.seeds = 3, .processes = 2, .waitingFrame = kLongFrame};
    const auto outcomes = trials.PlayRuns({sensible, random});
    const auto total = [](const std::vector<Outcome>& runs) {
        int score = 0;
        for (const Outcome& run : runs) score += run.score;
        return score;
    };
    // Outcomes come in the order of the setups. The sum over three seeds evens out luck: if chance
    // scores 300, sense needs more than 600.
    EXPECT_GT(total(outcomes[0]), 2 * total(outcomes[1]));

    // Nothing but the frame length changes, so the same seeds must give equal outcomes, run for
    // run.
    trials.waitingFrame = Finger::kTouchFrame;
    EXPECT_EQ(trials.PlayRuns({random}).front(), outcomes[1]);
}

}  // namespace
}  // namespace tamberlode::bot
