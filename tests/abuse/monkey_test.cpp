/*
 * Lets a random player loose on the game in several outings and fails at the first broken rule.
 * Each outing writes a save and a settings file, starts the game from them, then alternates spells
 * of random play with a return to the menu, where memory and the number of components are compared
 * between visits. The files must be written before the Player starts, and the menu must show
 * before the Referee is made, since that copies the save record as its ledger. The last test
 * repeats one seeded run and compares the memory it leaves.
 */
#include "tests/abuse/monkey.h"

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/core/json_mapping.h"
#include "engine/core/type_of.h"
#include "engine/scene/scene.h"
#include "engine/services/memory.h"
#include "framework/debug/gui_console.h"
#include "tests/abuse/faulty_disk.h"
#include "tests/abuse/size.h"

namespace tamberlode {
namespace {

enum class Purse { Poor, Rich };
DESCRIBE_ENUM(Purse, Poor, Rich)

// The ad service that comes first among those that are ready.
enum class Service { Network, Mediated, Plain };
DESCRIBE_ENUM(Service, Network, Mediated, Plain)

struct Outing {
    Purse purse;
    Service service;
    LaunchMode mode;
    const char* language;
};

// Each is a process of its own, so they run side by side.
constexpr Outing kOutings[] = {
    {Purse::Poor, Service::Network, LaunchMode::Release, "English"},
    {Purse::Poor, Service::Network, LaunchMode::Developing, "Chinese"},
    {Purse::Poor, Service::Mediated, LaunchMode::Release, "Chinese"},
    {Purse::Poor, Service::Plain, LaunchMode::Developing, "English"},
    {Purse::Rich, Service::Network, LaunchMode::Release, "Chinese"},
    {Purse::Rich, Service::Mediated, LaunchMode::Release, "English"},
    {Purse::Rich, Service::Mediated, LaunchMode::Developing, "English"},
    {Purse::Rich, Service::Plain, LaunchMode::Developing, "Chinese"},
};

// The poor save returns early with one hero at level 0 and the record's defaults for the rest. The
// rich one also has an entry in both level maps for each of 10001 to 10008.
UserData SaveOf(Purse purse) {
    UserData save{.currentHeroId = kFirstHeroId, .heroUpgrades = {{kFirstHeroId, 0}}};
    if (purse == Purse::Poor) return save;
    save.coins = 150'000;
    save.diamends = 600;
    for (int level = 10001; level <= 10008; ++level) {
        save.dilaoScore[ToText(level)] = 4000;
        save.endlessLevelLock[ToText(level)] = true;
    }
    return save;
}

LaunchOptions Prepare(const Outing& outing, const TempFolder& folder, std::uint64_t seed) {
    const UserData save = SaveOf(outing.purse);
    files::Replace(folder / "userData.json", ToJson(PointerTo(save)).Dump());
    // At most one of the two is ready. For Plain both are false, so that neither comes first.
    const Json settings =
        Json::Map{{"adNetwork", Json::Map{{"ready", outing.service == Service::Network}}},
                  {"mediatedAds", Json::Map{{"ready", outing.service == Service::Mediated}}}};
    files::Replace(folder / "settings.json", settings.Dump());
    return {.dataFolder = folder.path(),
            .seed = seed,
            .language = outing.language,
            .mode = outing.mode,
            .settingsFile = folder / "settings.json"};
}

// In bytes, without the console's entries, of which it keeps a thousand.
std::int64_t MemoryInUse() {
    GUIConsole::entries = {};
    return static_cast<std::int64_t>(memory::allocated());
}

// Caches and the save record grow now and then, to the very end. A leak grows every time, so a
// quarter of the later readings must show no growth.
void ExpectNoSteadyGrowth(const std::vector<std::int64_t>& readings) {
    constexpr std::size_t kFewestReadings = 40;
    constexpr int kLessThanAnObject = 16;
    if (readings.size() < kFewestReadings) return;

    // Only the later half counts. With 40 readings, half is 20 and the readings 21 to 39 give 19
    // differences; sorted, the one at index 19 / 4 = 4 must stay below 16 bytes, so at least five
    // of the 19 show next to no growth.
    const std::size_t half = readings.size() / 2;
    std::vector<std::int64_t> growths;
    for (std::size_t i = half + 1; i < readings.size(); ++i) {
        growths.push_back(readings[i] - readings[i - 1]);
    }
    std::sort(growths.begin(), growths.end());
    EXPECT_LT(growths[growths.size() / 4], kLessThanAnObject);
    std::printf("Memory: %ld bytes halfway, %ld at the end\n", readings[half], readings.back());
}

class MonkeyPlays : public testing::TestWithParam<std::size_t> {};

TEST_P(MonkeyPlays, AndBreaksNoRule) {
    constexpr int kShortestSpell = 50;
    constexpr int kLongestSpell = 2500;
    const int frames = ShortOrLong(32'000, 2'000'000) / std::size(kOutings);
    // No two outings share a seed, nor do two announced seeds overlap: with eight outings, 1 gives
    // 8 to 15 and 2 gives 16 to 23.
    const std::uint64_t seed = AnnouncedSeed() * std::size(kOutings) + GetParam();
    SkipFlushes();
    const TempFolder folder;
    Player player(Prepare(kOutings[GetParam()], folder, seed));
    player.WaitForScene("Menu");
    Referee referee(player);
    // The inverted seed keeps the monkey's chances apart from those that choose the length of each
    // spell.
    Monkey monkey(player, referee, ~seed);
    RandomSource chance(seed);

    monkey.GoToMenu();
    const std::size_t components = scene::components().size();
    std::vector<std::int64_t> readings;
    // A spell lasts at least 50 frames, so this is room for every reading. The list then never
    // grows between two readings and cannot pass for a leak itself.
    readings.reserve(frames / kShortestSpell);
    try {
        while (monkey.frames() < frames) {
            monkey.Play(chance.Range(kShortestSpell, kLongestSpell));
            monkey.GoToMenu();
            readings.push_back(MemoryInUse());
            Require(scene::components().size() == components, "nothing is left in the scene");
        }
    } catch (const Error& error) {
        // The picture is taken while the game still stands where the rule broke. FAIL then leaves
        // the test, so neither the tally nor the memory is judged.
        const std::string shot = Format("{0}tamberlode-monkey-{1}.png", testing::TempDir(), seed);
        player.Shot(shot);
        FAIL() << Format("{0}\nin frame {1}, scene {2}; see {3}", error.what(), monkey.frames(),
                         scene::name(), shot);
    }

    std::printf("Tally: %d frames", monkey.frames());
    for (const auto& [what, count] : referee.tally) std::printf(", %d %s", count, what.c_str());
    std::puts("");
    // An outing that never left a run would have tested little, however clean its log.
    EXPECT_GT(referee.tally["runs"], 0);
    ExpectNoSteadyGrowth(readings);
}

INSTANTIATE_TEST_SUITE_P(Outings, MonkeyPlays, testing::Range<std::size_t>(0, std::size(kOutings)),
                         [](const auto& test) {
                             // The language is not part of the name, so outings must differ in
                             // purse, service or mode: gtest wants unique names.
                             const Outing& outing = kOutings[test.param];
                             return Format(
                                 "{0}{1}{2}", outing.purse, outing.service,
                                 outing.mode == LaunchMode::Release ? "Release" : "Developing");
                         });

// The short outings never fill the caches. The same run again finds them full.
TEST(SameRunAgain, TakesNoMoreMemory) {
    Player player({.mode = LaunchMode::Release});
    player.WaitForScene("Menu");
    Referee referee(player);
    const auto playRun = [&] {
        random::Seed(1);
        Monkey monkey(player, referee, 1);
        monkey.PlayARun();
        return MemoryInUse();
    };
    // The first run fills the caches, the second sets the mark, and the third may not exceed it.
    // All three use the same seeds, and the tally of three shows that each got as far as the
    // game-over screen.
    playRun();
    const std::int64_t before = playRun();
    EXPECT_LE(playRun(), before);
    EXPECT_EQ(referee.tally["GameOver"], 3);
}

}  // namespace
}  // namespace tamberlode
