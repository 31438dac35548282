/*
 * Runs the same tests on PathFinder and PathFinderFast and compares their paths with a plain
 * relaxation or with recorded results. Walk evens out their output: the fast finder lists a path
 * from end to start, so it is turned round, and a null result becomes an empty path. Moves then
 * writes the path as digits, which keeps expected routes short. Entering a cell costs its grid
 * value, and 0 means that it cannot be entered.
 */
#include "kits/pathfinding/path_finder.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/random.h"
#include "kits/pathfinding/path_finder_fast.h"
#include "tests/kits/pathfinding/drawn_grid.h"

namespace tamberlode {
namespace {

using Nodes = IPathFinder::Nodes;

template <class Finder>
constexpr bool kIsFast = std::is_same_v<Finder, PathFinderFast>;

// From the start to the end with either finder; empty when there is no path.
template <class Finder>
Nodes Walk(Finder& finder, Point start, Point end, bool ignoreObstacle = false) {
    const Nodes* found = finder.FindPath(start, end, ignoreObstacle);
    EXPECT_TRUE(finder.Stopped());
    if (!found) return {};
    return kIsFast<Finder> ? Nodes(found->rbegin(), found->rend()) : *found;
}

// Each step as its key on a number pad: 6 is right, 2 is down the rows.
std::string Moves(const Nodes& path) {
    std::string moves;
    // Starts at 1 because the first node is its own parent and makes no move.
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Rows grow downwards while the keys grow upwards, hence the minus: a step of 1 right and
        // 1 down gives 5 + 1 - 3 = 3.
        moves += static_cast<char>('5' + path[i].X - path[i].PX - 3 * (path[i].Y - path[i].PY));
    }
    return moves;
}

// Relaxes every step until nothing gets cheaper. INT32_MAX when there is no way.
int CheapestCost(const CostGrid& grid, Point start, Point end, bool diagonals) {
    std::vector<int> costs(grid.cellCount(), INT32_MAX);
    costs[grid.indexOf(start)] = 0;
    // The exchange clears the flag before each sweep, so the loop ends after the first sweep that
    // improves nothing.
    for (bool changed = true; std::exchange(changed, false);) {
        for (std::uint32_t from = 0; from < costs.size(); ++from) {
            // Cells not reached yet are skipped, which also keeps INT32_MAX from overflowing in
            // the sums below.
            for (int step = 0; step < 9 && costs[from] != INT32_MAX; ++step) {
                const Point to{grid.cellAt(from).X + step % 3 - 1,
                               grid.cellAt(from).Y + step / 3 - 1};
                // Steps 0 to 8 cover the 3 by 3 block around the cell row by row, so the even ones
                // are the four corners and the cell itself.
                if ((!diagonals && step % 2 == 0) || !grid.Contains(to) || !grid.At(to)) continue;
                int& known = costs[grid.indexOf(to)];
                changed |= costs[from] + grid.At(to) < known;
                known = std::min(known, costs[from] + grid.At(to));
            }
        }
    }
    return costs[grid.indexOf(end)];
}

template <class Finder>
class PathFinders : public testing::Test {};
using BothFinders = testing::Types<PathFinder, PathFinderFast>;
TYPED_TEST_SUITE(PathFinders, BothFinders);

TYPED_TEST(PathFinders, FindAConnectedPathWheneverThereIsOne) {
    RandomSource random(7);
    int found = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const int width = random.Range(1, 12);
        const auto grid = std::make_shared<CostGrid>(width, random.Range(1, 12));
        const auto anyCell = [&] { return grid->cellAt(random.Next() % grid->cellCount()); };
        for (std::size_t i = 0; i < grid->cellCount(); ++i) {
            const Point cell = anyCell();
            // Range leaves out its upper bound, so the index stays within 0 to 3. Half of the
            // choices are 0, which blocks enough cells to cut some grids in two.
            grid->Set(cell, std::array{0, 0, 11, 100}[random.Range(0, 4)]);
        }
        const Point start = anyCell();
        const Point end = anyCell();
        // Both ends are opened after the random fill, since an end with the value 0 could not be
        // entered.
        for (const Point cell : {start, end}) grid->Set(cell, GridValues::GRID_VALUE_GOOD);

        TypeParam finder(grid);
        finder.SetFormula(static_cast<HeuristicFormula>(random.Range(1, 7)));
        finder.SetDiagonals(round % 2);
        finder.SetHeavyDiagonals(round % 3 == 0);
        finder.SetPunishChangeDirection(round % 5 == 0);
        const Nodes path = Walk(finder, start, end);
        const int cheapest = CheapestCost(*grid, start, end, finder.Diagonals());
        ASSERT_EQ(path.empty(), cheapest == INT32_MAX);
        if (path.empty()) continue;

        ++found;
        EXPECT_EQ(path.front().cell(), start);
        EXPECT_EQ(path.front().parent(), start);
        EXPECT_EQ(path.back().cell(), end);
        // The cheapest cost is only a lower bound: the relaxation knows no surcharge for diagonals
        // or turns, and a weighted estimate may lead a finder to a dearer path.
        EXPECT_GE(path.back().G, cheapest);
        for (std::size_t i = 1; i < path.size(); ++i) {
            const int dx = std::abs(path[i].X - path[i - 1].X);
            const int dy = std::abs(path[i].Y - path[i - 1].Y);
            // With diagonals a step may change both coordinates by 1, so the larger change counts;
            // without them the sum must be 1.
            EXPECT_EQ(finder.Diagonals() ? std::max(dx, dy) : dx + dy, 1);
            EXPECT_EQ(path[i].parent(), path[i - 1].cell());
            EXPECT_NE(grid->At(path[i].cell()), 0);
        }
    }
    // Guards the test itself: the random grids must give plenty of rounds with a path and some
    // without.
    EXPECT_GT(found, 100);
    EXPECT_LT(found, 280);
}

// What one finder must produce: the route, the G of its last node and the number of cells expanded
// on the way.
struct Outcome {
    std::string moves;
    int cost;
    int expanded;
};

// The finders have separate expectations because they charge differently for turns: the costs
// differ in the rows with punish set. Without it the routes and costs agree, though the Custom1
// row still expands 43 cells against 40.
struct OrderCase {
    HeuristicFormula formula;
    int weight;
    bool diagonals;
    bool heavy;
    bool punish;
    Outcome plain;
    Outcome fast;
};

const OrderCase kOrderCases[]{
    {HeuristicFormula::Manhattan,
     3,
     true,
     true,
     false,
     {"36633633336", 138, 23},
     {"36633633336", 138, 23}},
    {HeuristicFormula::Manhattan,
     3,
     false,
     false,
     false,
     {"666666666662222222", 180, 76},
     {"666666666662222222", 180, 76}},
    {HeuristicFormula::Manhattan,
     2,
     true,
     false,
     true,
     {"222236666666363", 210, 83},
     {"36633633363", 163, 73}},
    {HeuristicFormula::MaxDXDY,
     9,
     true,
     false,
     false,
     {"63633633363", 110, 22},
     {"63633633363", 110, 22}},
    {HeuristicFormula::DiagonalShortCut,
     5,
     true,
     true,
     true,
     {"222236666666363", 222, 82},
     {"222236666666363", 177, 72}},
    {HeuristicFormula::Euclidean,
     10,
     true,
     true,
     false,
     {"36633633363", 138, 23},
     {"36633633363", 138, 23}},
    {HeuristicFormula::EuclideanNoSQR,
     1,
     false,
     false,
     true,
     {"666666666662222222", 220, 89},
     {"222226666666622666", 198, 79}},
    {HeuristicFormula::Custom1,
     4,
     true,
     true,
     false,
     {"63633633336", 138, 43},
     {"63633633336", 138, 40}},
};

TYPED_TEST(PathFinders, KeepTheirOrderOfExpansionAndTheirLimit) {
    TypeParam finder(DrawnGrid({
        "............",
        ".....#..w...",
        "..##.#..w...",
        "...#....w.#.",
        "...#.ww.....",
        ".........##.",
        ".w##..#.....",
        "......#.....",
    }));
    for (const OrderCase& row : kOrderCases) {
        SCOPED_TRACE(&row - kOrderCases);
        const Outcome& expected = kIsFast<TypeParam> ? row.fast : row.plain;
        finder.SetFormula(row.formula);
        finder.SetHeuristicEstimate(row.weight);
        finder.SetDiagonals(row.diagonals);
        finder.SetHeavyDiagonals(row.heavy);
        finder.SetPunishChangeDirection(row.punish);

        // A search may expand one cell more than its limit.
        finder.SetSearchLimit(expected.expanded - 1);
        // The pair of limits pins the count exactly. For 23 expanded cells, a limit of 22 must
        // find the path and one of 21 must fail.
        const Nodes path = Walk(finder, {0, 0}, {11, 7});
        ASSERT_EQ(Moves(path), expected.moves);
        EXPECT_EQ(path.back().G, expected.cost);
        finder.SetSearchLimit(expected.expanded - 2);
        EXPECT_TRUE(Walk(finder, {0, 0}, {11, 7}).empty());
    }
}

TYPED_TEST(PathFinders, CrossAWallOnlyWhenThatIsCheaper) {
    TypeParam open(DrawnGrid({".w.", "..."}));
    open.SetDiagonals(false);
    // The detour takes four open cells at 10 each, 40 in all, against 100 + 10 = 110 through the
    // wall. Ignoring obstacles lowers the wall to 10, so the straight way costs 20 and wins.
    EXPECT_EQ(Moves(Walk(open, {0, 0}, {2, 0})), "2668");
    EXPECT_EQ(Moves(Walk(open, {0, 0}, {2, 0}, true)), "66");

    TypeParam narrow(DrawnGrid({".w.#."}));
    EXPECT_EQ(Walk(narrow, {0, 0}, {2, 0}).at(2).G, 110);
    EXPECT_EQ(Walk(narrow, {0, 0}, {2, 0}, true).at(2).G, 20);
    // Ignoring obstacles opens walls but not impassable cells, so '#' still blocks the row.
    EXPECT_TRUE(Walk(narrow, {0, 0}, {4, 0}, true).empty());
}

TYPED_TEST(PathFinders, TieBreakerAddsTheDistanceFromTheStraightLine) {
    // A corridor along the top and down the right, whose corner is far off the line.
    const auto grid = std::make_shared<CostGrid>(61, 61, 0);
    for (int i = 0; i <= 60; ++i) {
        grid->Set({i, 0}, 10);
        grid->Set({60, i}, 10);
    }
    TypeParam finder(grid);
    finder.SetDiagonals(false);
    const int plain = Walk(finder, {0, 0}, {60, 60}).at(50).F;
    finder.SetTieBreaker(true);
    // The addition is taken at the cell being expanded, (49, 0), and not at its neighbour (50, 0),
    // whose F is read. In whole numbers 49 * 60 / 1000 is 2, where 50 would give 3.
    EXPECT_EQ(Walk(finder, {0, 0}, {60, 60}).at(50).F, plain + 49 * 60 / 1000);
}

TYPED_TEST(PathFinders, RefuseBadInputAndSurviveAnyWeight) {
    EXPECT_THAT([] { TypeParam{nullptr}; },
                testing::ThrowsMessage<NoneError>(testing::StrEq("Grid cannot be null")));
    EXPECT_THROW(CostGrid(65536, 1), RangeError);

    TypeParam finder(std::make_shared<CostGrid>(4, 3));
    EXPECT_THROW(finder.FindPath({-1, 0}, {0, 0}, false), RangeError);
    EXPECT_THROW(finder.FindPath({0, 0}, {0, 3}, false), RangeError);
    EXPECT_TRUE(finder.Stopped());
    for (int formula = 0; formula <= 6; ++formula) {
        // The extreme weights push the product with a distance of several cells out of the int
        // range, and a path must be found all the same.
        for (const int weight : {INT32_MIN, -1, 64, INT32_MAX}) {
            finder.SetFormula(static_cast<HeuristicFormula>(formula));
            finder.SetHeuristicEstimate(weight);
            EXPECT_FALSE(Walk(finder, {0, 0}, {3, 2}).empty());
        }
    }
}

TEST(PathFinder, CanBeStoppedFromAnotherThread) {
    // The end cannot be entered, and scanning the rest would take hours.
    const auto grid = std::make_shared<CostGrid>(2000, 2000);
    grid->Set({1999, 1999}, 0);
    PathFinder finder(grid);
    finder.SetSearchLimit(INT32_MAX);
    // Waits until the search is running, so that the stop cannot come before it. The thread is
    // declared after the finder and therefore joined before the finder is destroyed.
    const std::jthread stopper([&finder] {
        while (finder.Stopped()) std::this_thread::yield();
        finder.FindPathStop();
    });
    EXPECT_TRUE(Walk(finder, {0, 0}, {1999, 1999}).empty());
}

TEST(PathFinderFast, TakesTheLongestSidesBesideOtherFinders) {
    // 65535 is the longest side that CostGrid accepts. Both finders are built before either one
    // searches, so dimensions shared between them would spoil the first walk.
    PathFinderFast wide(std::make_shared<CostGrid>(65535, 3));
    PathFinderFast tall(std::make_shared<CostGrid>(3, 65535));
    EXPECT_EQ(Moves(Walk(wide, {65532, 0}, {65534, 2})), "33");
    EXPECT_EQ(Moves(Walk(tall, {2, 65534}, {0, 65532})), "77");
}

TEST(PathFinderFast, IsNotMisledByTheMarkersOfEarlierSearches) {
    PathFinderFast finder(std::make_shared<CostGrid>(8, 1));
    // The far cells lie untouched for ever more searches, past a whole period of the markers.
    for (int pause = 0; pause < 140; ++pause) {
        // The short walks need only the first cells, while the markers on the far ones grow older
        // by one search each. Trying every pause from 0 to 139 makes sure that an old marker would
        // meet its own value again if it could.
        for (int i = 0; i < pause; ++i) ASSERT_EQ(Moves(Walk(finder, {0, 0}, {1, 0})), "6");
        ASSERT_EQ(Moves(Walk(finder, {0, 0}, {7, 0})), "6666666") << pause;
    }
}

}  // namespace
}  // namespace tamberlode
