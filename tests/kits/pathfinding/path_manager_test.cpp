/*
 * Covers the two layers of path storage: PathManager runs a search and keeps a found path under an
 * id, while PathObject does the search itself, notes the first wall on the way and can cut the
 * path before it.
 */
#include "kits/pathfinding/path_manager.h"

#include <gmock/gmock.h>

#include "tests/kits/pathfinding/drawn_grid.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using Points = std::vector<Point>;

TEST(PathManager, KeepsOnlyFoundPathsAndNeverReusesAnId) {
    PathManager& paths = PathManager::Instance();
    const auto grid = DrawnGrid({"...#."});
    LogSpy spy;
    EXPECT_EQ(paths.CaculatePath(0, 0, 2, 0, false, grid), 0);
    EXPECT_EQ(paths.GetPathById(0)->mPathData, (Points{{0, 0}, {1, 0}, {2, 0}}));

    EXPECT_EQ(paths.CaculatePath(0, 0, 4, 0, false, grid), -1);
    // An end on an impassable cell is logged, while the unreachable end in the call before gives
    // -1 silently.
    EXPECT_EQ(paths.CaculatePath(0, 0, 3, 0, false, grid), -1);
    EXPECT_THAT(spy.problems(),
                testing::ElementsAre("start point or end point is invalid when path finding."));
    EXPECT_THROW(paths.CaculatePath(3, 0, 5, 0, false, grid), RangeError);

    paths.RemovePath(0);
    EXPECT_EQ(paths.GetPathById(0), nullptr);
    // The failed searches used up no id, and asking for one does: 1 goes here, so the next path
    // gets 2.
    EXPECT_EQ(paths.GetUniquePathId(), 1);
    EXPECT_EQ(paths.CaculatePath(2, 0, 0, 0, false, grid), 2);
}

TEST(PathObject, IsCutBeforeItsFirstWall) {
    const struct {
        std::string row;
        int wallX;
        int amount;
        std::size_t kept;
    } cases[]{{"...w.t", 3, 0, 3},
              {"...w.t", 3, 1, 2},
              {"...w.t", 3, INT32_MAX, 1},
              {"t.....", 0, 0, 1},
              {".....w", 5, 0, 5}};
    for (const auto& test : cases) {
        for (const bool fast : {true, false}) {
            PathObject path(0, 0, 5, 0, DrawnGrid({test.row}));
            path.USE_FAST = fast;
            ASSERT_TRUE(path.FindWalkPath(false));
            EXPECT_EQ(path.mPathCondition, PathCondition::eWallInPath);
            EXPECT_EQ(path.mFirstWall, (Point{test.wallX, 0}));
            // The index is that of the last cell before the wall, so it is -1 when the path starts
            // on one.
            EXPECT_EQ(path.mFirstWallIndex, test.wallX - 1);
            // With the wall at 3, amount 0 keeps cells 0 to 2 and amount 1 keeps two. The start
            // stays even for INT32_MAX.
            path.CutPathToFirstWall(test.amount);
            EXPECT_EQ(path.mPathData.size(), test.kept) << test.row;
            EXPECT_EQ(path.mPathData.front(), (Point{0, 0}));
        }
    }
}

TEST(PathObject, ANewSearchForgetsTheOldWall) {
    const auto grid = DrawnGrid({"..w."});
    PathObject path(0, 0, 3, 0, grid);
    path.FindWalkPath(false);
    path.FindWalkPath(true);
    // The second search ignored the wall, so there is nothing to cut and all 4 cells stay.
    path.CutPathToFirstWall(0);
    EXPECT_EQ(path.mPathCondition, PathCondition::eGood);
    EXPECT_EQ(path.mPathData.size(), 4u);
    EXPECT_THROW(path.CutPathToFirstWall(-1), RangeError);

    grid->Set({2, 0}, PathManager::GRID_VALUE_CANNOT);
    EXPECT_FALSE(path.FindWalkPath(true));
    EXPECT_EQ(path.mPathCondition, PathCondition::eNoWay);
}

}  // namespace
}  // namespace tamberlode
