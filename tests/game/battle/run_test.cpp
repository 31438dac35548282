/*
 * Exercises what surrounds a run: the wave bag, the record written at its end, and whether a seed
 * reproduces it, along with the step machine and the deviance helper. The bag tests set up level
 * and wave first and then call BattleStart, and Draw turns the entries they get into text. The
 * record test goes through BattleStart and BattleEnd and reads the save file, so it sees what
 * reached the disk and not what the singletons hold.
 */
#include "engine/core/files.h"
#include "game/battle/game_step_machine.h"
#include "game/battle/level_battle_controller.h"
#include "game/battle/value_deviance_engine.h"
#include "tests/game/battle/board.h"
#include "tests/support/child_process.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using Bag = Board;
using RunRecord = Board;

std::vector<std::string> Draw(int count) {
    std::vector<std::string> drawn;
    while (count-- > 0) {
        const auto entry = CardDataManager::instance().bag().GetRandomObject();
        drawn.push_back(Format("{0}-{1}", entry.kind, entry.id));
    }
    return drawn;
}

TEST_F(Bag, EmptiesOneWaveBeforeTheNextAndRepeatsTheEndlessOnes) {
    const LevelCell_Data empty;
    const LevelCell_Data endless{.Chest = "c,1"};
    // The repository gets addresses, so both cells must outlive the draws.
    hub.levelRepository->levelCells["empty"] = &empty;
    hub.levelRepository->levelCells["endless"] = &endless;
    wave = {.Item = "7,1", .Weapon = "w,0", .Enemy = "3,2;5,1"};
    level.Endless = true;
    level.EndlessCellIds = {"empty", "endless"};
    BattleTempRepository::Instance().BattleStart(10001);

    // Counts expand to single cards: "3,2;5,1" gives two of 3 and one of 5, "7,1" one item, and
    // "w,0" none, four in all. Their order is random.
    EXPECT_THAT(Draw(4), UnorderedElementsAre("Enemy-3", "Enemy-3", "Enemy-5", "Item-7"));
    EXPECT_THAT(player.TakeProblems(), ElementsAre(HasSubstr("Use Next Wave")));
    // The endless cell holds one chest, so a second one proves that the cell was refilled and the
    // cell without cards passed over.
    EXPECT_THAT(Draw(2), ElementsAre("Chest-c", "Chest-c"));
    player.TakeProblems();
}

TEST_F(Bag, RunsDryRatherThanLoopingOverWavesWithoutCards) {
    wave = {};
    level.Endless = true;
    // Neither list can supply a card, so a draw must come back with kind None instead of refilling
    // without end.
    for (const SharedList<std::string>& waves :
         {SharedList<std::string>{}, SharedList<std::string>{"test"}}) {
        level.EndlessCellIds = waves;
        BattleTempRepository::Instance().BattleStart(10001);
        EXPECT_THAT(Draw(1), ElementsAre("None-"));
    }
}

TEST_F(RunRecord, ItsEndKeepsTheBestScoreCreditsTheBonusAndSaves) {
    BattleTempRepository& runs = BattleTempRepository::Instance();
    const auto play = [&](int levelId, int coins, int bonus) {
        runs.BattleStart(levelId);
        currentRun().AddCoin(coins);
        currentRun().adRewardCoin = bonus;
        runs.BattleEnd();
        return files::Read(player.DataFile("userData.json"));
    };
    play(10001, 150, 0);
    play(10001, 120, 120);
    // Coins add up to 150 + 120 + 120 = 390. The score stays 150 because the bonus doesn't count
    // towards it: 240 would have beaten it.
    EXPECT_THAT(play(10003, 0, 0), testing::AllOf(HasSubstr(R"("coins":390)"),
                                                  HasSubstr(R"({"10001":150,"10003":0})")));
    // The sum is capped at the largest 32-bit value instead of wrapping round.
    EXPECT_THAT(play(10001, INT32_MAX, INT32_MAX), HasSubstr(R"("coins":2147483647)"));
}

TEST(Replay, TheSameSeedAndTapsGiveTheSameRun) {
    const TempFolder folder;
    const auto play = [&](std::uint64_t seed) {
        // A process of its own gives each run fresh singletons, so the board comes back through a
        // file.
        InOwnProcess([&] {
            Player player({.seed = seed});
            BattleTempRepository::Instance().BattleStart(10001);
            scene::Load("Game");
            for (int tap = 0; tap < 30; ++tap) {
                player.Step(0.7);
                player.Tap(Vector2{90.0f + tap % 3 * 180, 240.0f + tap / 3 % 3 * 240});
            }
            // Guards against comparing two boards on which hardly anything was played.
            EXPECT_GT(currentRun().currentTurn, 5);
            files::Replace(folder / "board", Json(inspection::Objects()).Dump());
            player.TakeProblems();
        });
        return files::Read(folder / "board");
    };
    const std::string first = play(5);
    EXPECT_TRUE(play(5) == first);
    EXPECT_FALSE(play(6) == first);
}

TEST(StepMachine, PlaysItsStepsInTurnAndCallsBackOnce) {
    // Static, because a local struct can't use the automatic variables of its function.
    static std::string story;
    struct Step : GameStep {
        explicit Step(int waits) : stays(waits) {}
        void EnterStep() override { story += "("; }
        UpdateStepResult UpdateStep() override {
            story += ".";
            return stays-- > 0 ? UpdateStepResult::Stay : UpdateStepResult::Next;
        }
        void ExitStep() override { story += ")"; }
        int stays;
    };
    GameStepMachine machine;
    machine.AddStep(std::make_shared<Step>(2));
    machine.AddStep(std::make_shared<Step>(0));
    machine.Start([] { story += "!"; });
    for (int frame = 0; frame < 6; ++frame) machine.Update();
    // A step that stays twice is updated three times, one that stays zero times once. The spare
    // frames would show a second callback.
    EXPECT_EQ(story, "(...)(.)!");
}

TEST(Deviance, ReachesBothLimits) {
    std::set<int> values;
    // Both limits are inclusive, and 200 draws make it very unlikely that one of five values is
    // missed.
    for (int i = 0; i < 200; ++i)
        values.insert(ValueDevianceEngine::CalculateDeviance(10, {-2, 2}));
    EXPECT_THAT(values, ElementsAre(8, 9, 10, 11, 12));
}

}  // namespace
}  // namespace tamberlode
