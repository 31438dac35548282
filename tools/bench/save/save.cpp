// Times a start's reading of the save and one save, over saves that grow by the number of heroes
// owned and of levels with a best score:
//
//     cmake --build --preset release --target tamberlode-bench-save
//     build/release/bin/tamberlode-bench-save
//
// Both should grow no faster than the save, so the complexity that Google Benchmark fits to the
// sizes should read N or N log N.
#include <benchmark/benchmark.h>

#include "engine/core/files.h"
#include "engine/core/json_mapping.h"
#include "engine/core/temp_folder.h"
#include "engine/core/text.h"
#include "engine/services/application.h"
#include "game/data/user_settings_repository.h"

namespace tamberlode::bench {
namespace {

constexpr int kMultiplier = 4;
constexpr int kFewest = 1 << 10;
constexpr int kMost = 1 << 16;
constexpr int kFirstLevelNumber = 10001;

// Each hero owned once and each level played, with one hero there twice for the repair to find.
UserData SaveOfSize(int size) {
    UserData data{.currentHeroId = "0"};
    for (int number = 0; number < size; ++number) {
        data.heroUpgrades.push_back({ToText(number), number % 7});
        data.dilaoScore[ToText(kFirstLevelNumber + number)] = number;
    }
    data.heroUpgrades.push_back({"0", 1});
    return data;
}

class SaveBench : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        application::Place(RuntimePlatform::LinuxPlayer, "", _folder.path());
        files::Replace(_folder / "userData.json",
                       ToJson(PointerTo(SaveOfSize(static_cast<int>(state.range(0))))).Dump());
    }

protected:
    TempFolder _folder;
};

BENCHMARK_DEFINE_F(SaveBench, Start)(benchmark::State& state) {
    for (auto _ : state) {
        UserSettingsRepository repository;
        repository.Init();
        benchmark::DoNotOptimize(repository.UserData.heroUpgrades.size());
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK_DEFINE_F(SaveBench, Save)(benchmark::State& state) {
    UserSettingsRepository repository;
    repository.Init();
    for (auto _ : state) repository.Save();
    state.SetComplexityN(state.range(0));
}

BENCHMARK_REGISTER_F(SaveBench, Start)
    ->RangeMultiplier(kMultiplier)
    ->Range(kFewest, kMost)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_REGISTER_F(SaveBench, Save)
    ->RangeMultiplier(kMultiplier)
    ->Range(kFewest, kMost)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace tamberlode::bench
