/*
 * Runs a finder from start to end, copies the cells into mPathData in walking order and notes
 * where the first wall stands. CutPathToFirstWall relies on that note, so it does nothing before a
 * search or after one that ignored obstacles.
 */
#include "kits/pathfinding/path_object.h"

#include "kits/pathfinding/path_finder.h"
#include "kits/pathfinding/path_finder_fast.h"

namespace tamberlode {
namespace {

constexpr int kSearchLimit = 10000;

std::unique_ptr<IPathFinder> MakeWalkFinder(const SharedGrid& grid, bool fast) {
    std::unique_ptr<IPathFinder> finder;
    if (fast) {
        finder = std::make_unique<PathFinderFast>(grid);
    } else {
        finder = std::make_unique<PathFinder>(grid);
    }
    finder->SetHeavyDiagonals(true);
    finder->SetSearchLimit(kSearchLimit);
    return finder;
}

}  // namespace

PathObject::PathObject(int startX, int startY, int endX, int endY, SharedGrid mapData)
    : mStart{startX, startY}, mEnd{endX, endY}, mMapData(std::move(mapData)) {}

bool PathObject::FindWalkPath(bool ignoreObstacle, SceneObject*) {
    const auto finder = MakeWalkFinder(mMapData, USE_FAST);
    const IPathFinder::Nodes* nodes = finder->FindPath(mStart, mEnd, ignoreObstacle);
    if (!nodes) {
        // The points and the wall of an earlier success are kept; only the condition changes.
        mPathCondition = PathCondition::eNoWay;
        return false;
    }

    mPathData.clear();
    // The nodes belong to the finder, which dies with this call, so the cells are copied out.
    for (const PathFinderNode& node : *nodes) mPathData.push_back(node.cell());
    if (USE_FAST) std::reverse(mPathData.begin(), mPathData.end());

    mPathCondition = PathCondition::eGood;
    mFirstWall.reset();
    mFirstWallIndex = 0;
    if (!ignoreObstacle) NoteFirstWall();
    return true;
}

void PathObject::NoteFirstWall() {
    const auto wall = std::find_if(mPathData.begin(), mPathData.end(), [this](Point cell) {
        // Any cost other than 10 counts as a wall here, not just the two wall values.
        return mMapData->At(cell) != GridValues::GRID_VALUE_GOOD;
    });
    if (wall == mPathData.end()) return;
    mPathCondition = PathCondition::eWallInPath;
    mFirstWall = *wall;
    mFirstWallIndex = static_cast<int>(wall - mPathData.begin()) - 1;
}

void PathObject::CutPathToFirstWall(int amount, SceneObject*) {
    if (amount < 0) throw RangeError("A path cannot be cut by a negative amount");
    // After a cut the path ends before the wall. Without this test, a second cut by a smaller
    // amount would lengthen it with default points.
    if (!mFirstWall || mFirstWallIndex >= std::ssize(mPathData) - 1) return;
    // With the wall at index 4, mFirstWallIndex is 3: an amount of 0 keeps four points, 2 keeps
    // two, and 9 keeps just the start.
    mPathData.resize(std::max(1, SaturatingSubtract(mFirstWallIndex + 1, amount)));
}

}  // namespace tamberlode
