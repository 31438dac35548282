// One walking path over a grid, and the first wall that stands in it.
//
// The scene object that its operations take is the walker; it has no effect on the path.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/describe.h"
#include "kits/pathfinding/cost_grid.h"

namespace tamberlode {

class SceneObject;

enum class PathCondition { eGood, eWallInPath, eNoWay };
DESCRIBE_ENUM(PathCondition, eGood, eWallInPath, eNoWay)

class PathObject {
public:
    PathObject(int startX, int startY, int endX, int endY, SharedGrid mapData);

    // Returns whether there is a path. With `ignoreObstacle` walls count as open ground.
    bool FindWalkPath(bool ignoreObstacle, SceneObject* Obj = nullptr);
    // Ends the path `amount` points short of the last one before the wall. The start always stays.
    void CutPathToFirstWall(int amount, SceneObject* Obj = nullptr);

    std::vector<Point> mPathData;  // from the start to the end
    Point mStart;
    Point mEnd;
    std::optional<Point> mFirstWall;  // the first point that is not open ground
    int mFirstWallIndex = 0;          // of the point before it, so -1 when it is the start
    SharedGrid mMapData;
    bool USE_FAST = true;
    PathCondition mPathCondition = PathCondition::eGood;

private:
    void NoteFirstWall();
};

}  // namespace tamberlode
