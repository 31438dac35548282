/*
 * Splits the work into numbered tasks for worker processes and joins their JSON answers again.
 * Inside a worker, a Sitting starts the game on a temporary folder, the bot plays, and the result
 * goes back as JSON because the processes share no memory. Seeds follow from the index of a run
 * and not from the worker that plays it, so the number of processes does not change which seeds
 * are played.
 */
#include "tools/bot/trials/trials.h"

#include "engine/core/files.h"
#include "engine/core/json_mapping.h"
#include "engine/core/temp_folder.h"
#include "engine/core/type_of.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/headless/driver.h"
#include "game/data/card_data_manager.h"
#include "tools/bot/trials/workers.h"

namespace tamberlode::bot {
namespace {

// Enough that starting the game counts for little, and few enough to keep all processes busy.
constexpr int kRunsInProcess = 25;

// The game, standing in the menu.
class Sitting {
public:
    // The members are set up in the order of their declaration: the folder must exist before
    // Prepare() writes into it, and the driver must run before the finger can wait for the menu.
    Sitting(const Trials& trials, const std::optional<UserData>& save)
        : _folder(trials.launch.dataFolder),
          _driver(Prepare(trials.launch, save)),
          finger(&RunFrame, trials.waitingFrame) {
        finger.WaitForScene("Menu");
    }

    // A failure names the seed. So does an exception in the log, which only developing mode keeps.
    template <class Body>
    auto Play(std::uint64_t seed, const Body& body) {
        try {
            const auto result = body();
            // A run can return a result although the game has logged an exception. Throwing inside
            // the try block gives this failure the seed as well.
            for (const Driver::LogEntry& entry : _driver.TakeLog()) {
                if (entry.type == LogType::Exception) throw Error(entry.message);
            }
            return result;
        } catch (const std::exception& reason) {
            throw Error(Format("Seed {0}: {1}", seed, reason.what()));
        }
    }

private:
    LaunchOptions Prepare(LaunchOptions launch, std::optional<UserData> save) const {
        // The options are a copy, so the caller's data folder stays as it was. The save has to be
        // in place before the driver starts with these options.
        launch.dataFolder = _folder.path();
        if (save) files::Replace(_folder / "userData.json", ToJson(PointerTo(*save)).Dump());
        return launch;
    }

    // Declared before the driver, and so destroyed after it: the game has ended by the time its
    // folder goes.
    TempFolder _folder;
    Driver _driver;

public:
    Finger finger;
};

// From seed 5, index 2 plays seed 7; without a given seed it plays seed 3.
std::uint64_t SeedOf(const Trials& trials, int index) {
    return trials.launch.seed.value_or(1) + index;
}

UserData SaveFor(const Setup& setup) {
    return {.currentHeroId = setup.heroId,
            .heroUpgrades = {{setup.heroId, setup.upgrades}},
            .endlessLevelLock = {{setup.levelId, true}}};
}

template <class Result>
Result Read(const Json& answer) {
    Result result;
    FromJson(PointerTo(result), answer);
    return result;
}

}  // namespace

Catalogue Trials::ReadCatalogue() const {
    // Even this single reading goes to a worker, because starting the game here would use up the
    // one start that this process has. The task number plays no part.
    const auto read = [&](int) {
        const Sitting sitting(*this, std::nullopt);
        Catalogue catalogue;
        for (const HeroTable_Data& hero : hub().HeroRepository->Heroes) {
            catalogue.heroes.push_back({hero.ID, hero.name,
                                        Format("{0} {1}s", hero.unlockCost, hero.unlocktype),
                                        static_cast<int>(hero.upgradeCost.size())});
        }
        for (const auto& [id, level] : hub().levelRepository->endless_Id_Data_dict) {
            catalogue.levelIds.push_back(id);
        }
        return ToJson(PointerTo(catalogue));
    };
    return Read<Catalogue>(InWorkers(1, 1, read).front());
}

std::vector<std::vector<Outcome>> Trials::PlayRuns(const std::vector<Setup>& setups) const {
    // Rounded up, so a remainder gets a batch of its own: 60 seeds make (60 + 24) / 25 = 3
    // batches. With two setups there are 6 tasks, and task 4 is setup 4 / 3 = 1, batch 4 % 3 = 1,
    // which plays indexes 25 to 49.
    const int batches = (seeds + kRunsInProcess - 1) / kRunsInProcess;
    const auto play = [&](int task) {
        const Setup& setup = setups[task / batches];
        const int first = task % batches * kRunsInProcess;
        // The runs of a batch share this one game, its save and its bot, so a later run starts
        // from what the earlier ones have left in the save.
        Sitting sitting(*this, SaveFor(setup));
        Bot bot(sitting.finger, setup.policy);
        std::vector<Outcome> outcomes;
        // The last batch may be short: of 60 seeds it plays only indexes 50 to 59.
        for (int index = first; index < std::min(first + kRunsInProcess, seeds); ++index) {
            const std::uint64_t seed = SeedOf(*this, index);
            outcomes.push_back(
                sitting.Play(seed, [&] { return bot.PlayRun(setup.levelId, seed); }));
        }
        return ToJson(PointerTo(outcomes));
    };

    const int tasks = batches * static_cast<int>(setups.size());
    const std::vector<Json> answers = InWorkers(tasks, processes, play);
    std::vector<std::vector<Outcome>> outcomes(setups.size());
    // Answers come in the order of the tasks, not of their completion, so each setup's outcomes
    // end up in the order of the seeds.
    for (int task = 0; task < tasks; ++task) {
        for (const Outcome& outcome : Read<std::vector<Outcome>>(answers[task])) {
            outcomes[task / batches].push_back(outcome);
        }
    }
    return outcomes;
}

std::vector<Career> Trials::PlayCareers(Policy policy) const {
    // Careers are not batched as runs are: each must begin without a save, and so needs a game of
    // its own.
    const auto play = [&](int index) {
        const std::uint64_t seed = SeedOf(*this, index);
        Sitting sitting(*this, std::nullopt);
        Career career =
            sitting.Play(seed, [&] { return PlayCareer(sitting.finger, policy, seed); });
        return ToJson(PointerTo(career));
    };
    std::vector<Career> careers;
    for (const Json& answer : InWorkers(seeds, processes, play)) {
        careers.push_back(Read<Career>(answer));
    }
    return careers;
}

}  // namespace tamberlode::bot
