// Whatever happens during a save, the next start has the old progress or the new.

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "engine/core/files.h"
#include "engine/core/json_mapping.h"
#include "engine/core/random.h"
#include "engine/core/type_of.h"
#include "engine/scene/scene.h"
#include "engine/services/application.h"
#include "game/battle/battle_temp_repository.h"
#include "game/data/card_data_manager.h"
#include "game/data/texts.h"
#include "tests/abuse/faulty_disk.h"
#include "tests/abuse/size.h"
#include "tests/support/player.h"

namespace tamberlode {
namespace {

using Fault = FaultyDisk::Fault;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Each differs from the last at both ends and in its length, so that no mixture passes for one.
UserData Progress(int number) {
    UserData data{.currentHeroId = "0", .coins = number, .heroUpgrades = {{"0", number}}};
    // The list has 40 entries for number 2, 20 for 3 and 30 for 4, so neighbours never have the
    // same length.
    data.endlessReward["10001"].assign(20 + number % 3 * 10, number);
    return data;
}

std::string Dump(const UserData& data) {
    return ToJson(PointerTo(data)).Dump();
}

// A fresh repository knows nothing of the one that saved, so this is what a restarted game would
// read from the disk.
UserData NextStart() {
    UserSettingsRepository repository;
    repository.Init();
    return repository.UserData;
}

void Save(int number) {
    UserSettingsRepository repository;
    repository.UserData = Progress(number);
    repository.Save();
}

std::string SavePath() {
    return application::persistentDataPath() + "/userData.json";
}

// The caller gets the id and must wait for the process, as EndsByKill does. The child never
// returns from here: it dies with its parent, and _exit ends it without running the rest of the
// tests or the parent's exit handlers a second time.
pid_t StartProcess(const std::function<void()>& body) {
    const pid_t id = ::fork();
    if (id < 0) throw Error("Cannot start a process");
    if (id > 0) return id;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::_exit(Guard("a process of its own", body) ? EXIT_SUCCESS : EXIT_FAILURE);
}

// Waits until the process is gone. An ordinary exit or another signal gives false, so a kill that
// was planned but never came fails the test.
bool EndsByKill(pid_t id) {
    int status = 0;
    return ::waitpid(id, &status, 0) == id && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Runs the body on a disk without faults. The tests below use the list to know at how many places
// a fault can strike.
std::vector<std::string> StepsOf(const std::function<void()>& body) {
    const FaultyDisk disk(Fault::None);
    body();
    return disk.steps();
}

TEST(Saving, ReachesTheDiskBeforeItTakesTheOldFilesPlace) {
    std::vector<std::string> steps = StepsOf([] { Save(1); });
    // A save may need several writes in a row; only the order of the different steps counts.
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    // The draft must be flushed before the rename, or a power cut could leave the save's name on
    // content that never reached the disk.
    EXPECT_THAT(steps,
                ElementsAre("open", "write", "fsync", "close", "rename", "open", "fsync", "close"));
}

TEST(Saving, AFailureAtAnyStepLeavesTheOldProgressOrTheNewAndSaysWhich) {
    const std::vector<std::string> steps = StepsOf([] { Save(2); });
    for (const Fault fault : {Fault::Once, Fault::Interrupted, Fault::FromThenOn}) {
        for (std::size_t step = 0; step < steps.size(); ++step) {
            SCOPED_TRACE(Format("fault {0} at step {1}, {2}", int(fault), step, steps[step]));
            Save(1);
            // A save that returns must have put the new progress in place, and one that throws
            // must have left the old. An error thrown after the rename would therefore fail here.
            int expected = 2;
            try {
                // The faulty disk lasts only for this block, so the checks below read from a sound
                // one.
                const FaultyDisk disk(fault, step);
                Save(2);
            } catch (const FileError&) {
                expected = 1;
            }
            EXPECT_EQ(Dump(NextStart()), Dump(Progress(expected)));
            // No draft may stay behind, whether the save failed or not.
            EXPECT_THAT(files::FilesIn(application::persistentDataPath()), ElementsAre(SavePath()));
        }
    }
}

TEST(Saving, AKillAtAnyStepLeavesTheOldProgressOrTheNew) {
    const std::vector<std::string> steps = StepsOf([] { Save(2); });
    int expected = 1;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        Save(1);
        ASSERT_TRUE(EndsByKill(StartProcess([&] {
            // The fault is set up in the child alone, and the parent goes on with a working disk.
            const FaultyDisk disk(Fault::Kill, step);
            Save(2);
        })));
        EXPECT_EQ(Dump(NextStart()), Dump(Progress(expected))) << step << ", " << steps[step];
        // Changed only after the check, because a kill at the rename itself still leaves the old
        // progress. If the rename is step 4, the kills at steps 0 to 4 expect 1 and those from
        // step 5 on expect 2.
        if (steps[step] == "rename") expected = 2;
    }
}

TEST(Saving, SurvivesKillsAtRandomMoments) {
    constexpr int kNap = 100;  // microseconds
    RandomSource chance(AnnouncedSeed());
    void* shared = ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // Lies in shared memory, as the parent would not see what the child writes to an ordinary
    // variable after the fork.
    std::atomic<int>& begun = *new (shared) std::atomic<int>;

    Save(0);
    const int kills = ShortOrLong(30, 1000);
    int draftsLeft = 0;
    for (int kill = 0; kill < kills; ++kill) {
        // Zero means that no save has begun. The child's numbers start at 1 or higher, since it
        // continues from the coins on the disk.
        begun = 0;
        const pid_t id = StartProcess([&] {
            // The number is stored before its save begins. Whenever the kill comes, the save
            // before it is complete and only this one is in doubt.
            for (int number = NextStart().coins + 1;; ++number) Save(begun = number);
        });
        // The first save shows how long the kill may wait, however fast the disk is.
        int naps = 0;
        // Waits for the first save to begin, then counts naps until the second does. If that takes
        // 5 naps, the kill comes after a further 0 to 500 microseconds.
        for (int first = 0; first == 0 || begun == first; ::usleep(kNap)) {
            // With WNOHANG, 0 means that the child is still running. Without this check a saver
            // that had failed would keep the loop waiting for ever.
            ASSERT_EQ(::waitpid(id, nullptr, WNOHANG), 0) << "The saver has ended by itself";
            if (first == 0) first = begun;
            if (first != 0) ++naps;
        }
        ::usleep(static_cast<int>(chance.Range(0.0f, 1.0f) * naps * kNap));
        ::kill(id, SIGKILL);
        // Once the child is gone, its counter stands still and can be compared with the file.
        ASSERT_TRUE(EndsByKill(id));

        draftsLeft += files::Exists(SavePath() + "~");
        ASSERT_THAT(Dump(NextStart()), AnyOf(Dump(Progress(begun - 1)), Dump(Progress(begun))));
    }
    std::printf("%d kills, %d of them with a draft on the disk\n", kills, draftsLeft);
}

TEST(Saving, NoFailureDuringAStartLosesTheFileThatWasThere) {
    const std::string folder = application::persistentDataPath();
    // One save is whole and the other cut off after 50 bytes, as a damaged file would be.
    for (const std::string& bytes : {Dump(Progress(1)), Dump(Progress(1)).substr(0, 50)}) {
        // Each start has a folder with nothing but this file in it. The faults end when the
        // function returns, and the repository is handed out as the start has left it.
        const auto start = [&](Fault fault, std::size_t step) {
            files::Remove(folder);
            files::Replace(SavePath(), bytes);
            UserSettingsRepository repository;
            const FaultyDisk disk(fault, step);
            repository.Init();
            return std::pair(repository, disk.steps().size());
        };
        const std::size_t steps = start(Fault::None, 0).second;
        for (const Fault fault : {Fault::Once, Fault::FromThenOn, Fault::Full, Fault::ReadOnly}) {
            for (std::size_t step = 0; step < steps; ++step) {
                // The disk recovers, and the game saves whatever it has started with.
                start(fault, step).first.Save();
                std::vector<std::string> kept;
                for (const std::string& path : files::FilesIn(folder)) {
                    kept.push_back(files::Read(path));
                }
                // The old bytes may be in any file of the folder. A save writes a complete record,
                // so for the cut file only a copy that was set aside can match.
                EXPECT_THAT(kept, Contains(bytes)) << "fault " << int(fault) << ", step " << step;
            }
        }
    }
}

TEST(Saving, APurchaseOrAnExchangeIsOneWriteSoThatNoKillTakesThePriceWithoutTheGoods) {
    Player player;
    player.WaitForScene("Menu");
    CardDataManager::instance().userData().coins = 1000;
    CardDataManager::instance().userData().diamends = 100;
    player.Click("MenuManager.GoToHeroSelect");
    player.Step(1);

    const auto steps = StepsOf([&] { player.Click("HeroSelectManager.UpgradeHero"); });
    // One rename is one save, so the price and the upgrade reach the disk together.
    EXPECT_THAT(steps, Contains("rename").Times(1));
    const int coins = NextStart().coins;
    EXPECT_LT(coins, 1000);
    EXPECT_EQ(NextStart().heroUpgrades.at(0).upgradeLevel, 1);

    // The coins of an exchange are saved with its price, before the gift window shows them.
    player.Click("HeroSelectManager.ClickShop");
    player.Step(1);
    const auto exchange = StepsOf([&] { player.Click("ShopWindow.ClickBuyCoin", 1); });
    EXPECT_THAT(exchange, Contains("rename").Times(1));
    EXPECT_EQ(NextStart().coins, coins + 200);
    EXPECT_EQ(NextStart().diamends, 99);
}

class BadDisk : public testing::TestWithParam<Fault> {};

TEST_P(BadDisk, TheGameSaysSoPlaysOnAndSavesEverythingOnceItCan) {
    // The disk fails before the game starts, so that the very first save is refused. It is
    // optional so that it can recover in mid-test.
    std::optional<FaultyDisk> disk(GetParam());
    Player player({.mode = LaunchMode::Developing});
    player.WaitForScene("Menu");
    EXPECT_EQ(player.TextOf("ToastWindow"), Localised("SaveFailed"));

    const auto playAndLeave = [&] {
        player.Click("MenuManager.OpenSelectLevelWindow");
        player.Step(2);
        player.Click("SelectLevelWindow.ClickLevel", 10001);
        player.Step(2);
        player.Click("GameUI.CliclBack");
        player.Step(2);
        currentRun().AddCoin(7);
        player.Click("BackWindow.ClickConfirm");
        player.WaitForScene("Menu");
        player.Step(1);
    };
    playAndLeave();
    EXPECT_TRUE(player.Sees("ToastWindow"));
    EXPECT_FALSE(files::Exists(SavePath()));
    EXPECT_THAT(player.TakeProblems(), Contains(HasSubstr("Progress is not saved")));

    disk.reset();
    playAndLeave();
    // Each of the two runs earns 7 coins. The first 7 could not be saved, stayed in memory and
    // were written with the second.
    EXPECT_EQ(NextStart().coins, 14);
}

INSTANTIATE_TEST_SUITE_P(Saving, BadDisk, testing::Values(Fault::Full, Fault::ReadOnly),
                         [](const auto& test) {
                             return test.param == Fault::Full ? "Full" : "ReadOnly";
                         });

}  // namespace
}  // namespace tamberlode
