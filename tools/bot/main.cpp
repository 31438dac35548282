// tamberlode-bot: plays the game by taps over many seeds, and prints how it fared.

#include <climits>
#include <cstdio>
#include <thread>

#include "engine/platform/native/command_line.h"
#include "game/data/user_data.h"
#include "game/types.h"
#include "tools/bot/tables.h"
#include "tools/bot/trials/workers.h"

namespace tamberlode::bot {
namespace {

constexpr char kDescription[] =
    "Plays Tamberlode by taps, without a window, and prints a table. The seeds count up from\n"
    "--seed, or from 1. It plays on saves of its own, which it keeps inside --data-dir meanwhile.";

constexpr int kMostSeeds = 1'000'000;
constexpr int kMostProcesses = 256;
// The frame clock allows no longer frames.
constexpr int kLeastFrameRate = 3;
constexpr int kMostFrameRate = 1000;

// The options, with their defaults. An empty policy means that none was given, and what that
// stands for depends on the table.
struct Request {
    std::string table = "runs";
    std::string policy;
    std::string heroId = kFirstHeroId;
    std::string levelId = kFirstLevelId;
    std::string upgrades = "0";
    int seeds = 200;
    // hardware_concurrency may give 0 when the number of cores is unknown, and at least one
    // process is needed.
    int processes = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    int frameRate = 60;
};

// Hands the value back when it lies in the range, both ends included, so that the check can stand
// inside an initialiser.
int Within(const char* option, int value, int least, int most) {
    if (value >= least && value <= most) return value;
    throw RangeError(Format("{0} takes {1} to {2}", option, least, most));
}

std::vector<Policy> PoliciesOf(const Request& request) {
    // The order matters: PrintTable takes the first of these for the tables that play a single
    // policy, so sensible is their default.
    if (request.policy.empty()) return {Policy::sensible, Policy::random};
    if (const auto policy = EnumFromName<Policy>(request.policy)) return {*policy};
    throw ParseError("--policy takes sensible or random");
}

int UpgradesOf(const Request& request) {
    // Stands for more than any hero has. SetupsOf cuts it down to what the chosen hero offers.
    if (request.upgrades == "full") return INT_MAX;
    // Text that is no number becomes -1, so it meets the same refusal as a negative count.
    const int upgrades = TryParseInt(request.upgrades).value_or(-1);
    if (upgrades < 0) throw ParseError("--upgrades takes a count or full");
    return upgrades;
}

// Makes one setup for each policy, alike in all else. The hero and the level are looked up in the
// catalogue first, so a mistyped id ends in an error before any run is played.
std::vector<Setup> SetupsOf(const Request& request, const Catalogue& catalogue) {
    const auto& [heroes, levelIds] = catalogue;
    const auto hero = std::ranges::find(heroes, request.heroId, &HeroOffer::id);
    if (hero == heroes.end()) throw MissingKeyError("There is no hero " + request.heroId);
    if (std::ranges::count(levelIds, request.levelId) == 0) {
        throw MissingKeyError("There is no level " + request.levelId);
    }
    std::vector<Setup> setups;
    for (const Policy policy : PoliciesOf(request)) {
        // For a hero with 10 upgrades, a request for 4 gives 4, while 25 or full gives 10.
        setups.push_back(
            {hero->id, std::min(UpgradesOf(request), hero->upgrades), request.levelId, policy});
    }
    return setups;
}

// Prints the chosen table and returns the number of turns played for it, from which Run works out
// the speed.
std::int64_t PrintTable(const Request& request, const Trials& trials) {
    // Worked out before the table is looked at, so a bad --policy is refused whichever table is
    // asked for.
    const Policy policy = PoliciesOf(request).front();
    if (request.table == "runs")
        return PrintRuns(trials, SetupsOf(request, trials.ReadCatalogue()));
    if (request.table == "heroes") {
        return PrintHeroes(trials, trials.ReadCatalogue(), UpgradesOf(request), policy);
    }
    if (request.table == "careers") return PrintCareers(trials, policy);
    throw ParseError("--table takes runs, heroes or careers");
}

int Run(const Request& request, const LaunchOptions& launch) {
    // Braces evaluate in order, so seeds, jobs and fps are checked in turn before any play. The
    // waiting frame is in seconds: 60 frames a second give about 0.017, and the least rate, 3,
    // gives about 0.333.
    const Trials trials{
        .launch = launch,
        .seeds = Within("--seeds", request.seeds, 1, kMostSeeds),
        .processes = Within("--jobs", request.processes, 1, kMostProcesses),
        .waitingFrame = 1.0 / Within("--fps", request.frameRate, kLeastFrameRate, kMostFrameRate)};
    // The table has to be finished before workerSeconds is read, or the time would not cover the
    // turns. As this is processor time, 9000 turns in 30 s are 300 a second, however many
    // processes shared them.
    const auto turns = static_cast<double>(PrintTable(request, trials));
    std::printf("\n%.0f turns in %.1f s of processor time: %.0f turns a second on one core\n",
                turns, workerSeconds(), turns / workerSeconds());
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tamberlode::bot

int main(int argc, char** argv) {
    using namespace tamberlode;

    RegisterGameTypes();
    bot::Request request;
    // Keeps pointers into `request` and fills it from the command line, so `request` is declared
    // first and outlives it. The callback below sees the final values.
    const Program program{
        bot::kDescription,
        {{"--table", "runs (the default), heroes (each on each level) or careers", &request.table},
         {"--policy", "sensible or random (default: both for runs, else sensible)",
          &request.policy},
         {"--hero", "The hero's id, for runs (default: the first)", &request.heroId},
         {"--level", "The level's id, for runs (default: the first)", &request.levelId},
         {"--upgrades", "A count (default: 0) or full, for runs and heroes", &request.upgrades},
         {"--seeds", "How many seeds (default: 200)", &request.seeds},
         {"--jobs", "How many processes at once (default: one to a core)", &request.processes},
         {"--fps", "Frames to a second of waiting (default: 60); 3 gives the same table sooner",
          &request.frameRate}}};
    return program.Run(argc, argv,
                       [&](const LaunchOptions& launch) { return bot::Run(request, launch); });
}
