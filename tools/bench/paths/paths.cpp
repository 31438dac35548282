// Times the fast path finder beside two plain A* searches, from corner to corner of three maps:
//
//     cmake --build --preset release --target tamberlode-bench-paths
//     build/release/bin/tamberlode-bench-paths
//
// The fast finder should take at most half the textbook's time, and allocate nothing for the cells
// it visits. Its lead is least where a search floods the map, because the queue then sets the pace.
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/services/memory.h"
#include "kits/pathfinding/path_finder_fast.h"
#include "tools/bench/paths/textbook_search.h"

namespace tamberlode::bench {
namespace {

constexpr int kSide = 256;
constexpr Point kStart{0, 0};
constexpr Point kEnd{kSide - 1, kSide - 1};
constexpr int kEstimateShift = 3;

using Terrain = int (*)(Point cell, RandomSource& random);

int Rubble(Point, RandomSource& random) {
    return random.Range(0, 4) == 0 ? GridValues::GRID_VALUE_CANNOT : GridValues::GRID_VALUE_GOOD;
}

int Hills(Point, RandomSource& random) {
    return random.Range(GridValues::GRID_VALUE_GOOD, 3 * GridValues::GRID_VALUE_GOOD);
}

// Long walls, each with a door at the other end than the last.
int Corridors(Point cell, RandomSource&) {
    constexpr int kWidth = 32;
    const int door = cell.X / kWidth % 2 == 0 ? kSide - 1 : 0;
    const bool wall = cell.X % kWidth == kWidth / 2 && cell.Y != door;
    return wall ? GridValues::GRID_VALUE_CANNOT : GridValues::GRID_VALUE_GOOD;
}

SharedGrid MakeMap(Terrain terrain) {
    const auto grid = std::make_shared<CostGrid>(kSide, kSide);
    RandomSource random(1);
    for (std::uint32_t index = 0; index < grid->cellCount(); ++index) {
        const Point cell = grid->cellAt(index);
        if (cell != kStart && cell != kEnd) grid->Set(cell, terrain(cell, random));
    }
    return grid;
}

// `search` gives the length of its path. Its first run, in which lists grow, is not counted.
template <class Search>
void Measure(benchmark::State& state, const Search& search) {
    const std::size_t length = search();
    if (length == 0) return state.SkipWithError("The map has no path");
    const std::uint64_t before = memory::allocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(search());
    const std::uint64_t allocations = memory::allocationCount() - before;
    // Per search, unrounded, so that a few allocations over many searches still show.
    state.counters["allocations"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["length"] = length;
}

void Fast(benchmark::State& state, Terrain terrain) {
    PathFinderFast finder(MakeMap(terrain));
    finder.SetHeavyDiagonals(true);
    finder.SetHeuristicEstimate(kEstimateShift);
    finder.SetSearchLimit(INT32_MAX);
    Measure(state, [&] {
        const IPathFinder::Nodes* path = finder.FindPath(kStart, kEnd, false);
        return path ? path->size() : 0;
    });
}

void Textbook(benchmark::State& state, Terrain terrain) {
    const SharedGrid grid = MakeMap(terrain);
    Measure(state, [&] { return TextbookSearch(*grid, kStart, kEnd, kEstimateShift).size(); });
}

void Tuned(benchmark::State& state, Terrain terrain) {
    const SharedGrid grid = MakeMap(terrain);
    Measure(state, [&] { return TunedSearch(*grid, kStart, kEnd, kEstimateShift).size(); });
}

BENCHMARK_CAPTURE(Fast, rubble, Rubble);
BENCHMARK_CAPTURE(Textbook, rubble, Rubble);
BENCHMARK_CAPTURE(Tuned, rubble, Rubble);
BENCHMARK_CAPTURE(Fast, hills, Hills);
BENCHMARK_CAPTURE(Textbook, hills, Hills);
BENCHMARK_CAPTURE(Tuned, hills, Hills);
BENCHMARK_CAPTURE(Fast, corridors, Corridors);
BENCHMARK_CAPTURE(Textbook, corridors, Corridors);
BENCHMARK_CAPTURE(Tuned, corridors, Corridors);

}  // namespace
}  // namespace tamberlode::bench
