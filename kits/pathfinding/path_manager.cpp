/*
 * Turns a request into a stored path: the end points are checked, a PathObject runs the search,
 * and only a success is filed in mDicPathAll, so a failed search uses up no id.
 */
#include "kits/pathfinding/path_manager.h"

#include "engine/core/log.h"

namespace tamberlode {

PathManager& PathManager::Instance() {
    static PathManager instance;
    return instance;
}

int PathManager::CaculatePath(int startX, int startY, int endX, int endY, bool ignoreObstacle,
                              const SharedGrid& pathMap, SceneObject* GObj) {
    const CostGrid& grid = RequireGrid(pathMap);
    const std::uint8_t startCost = grid.At({startX, startY});
    const std::uint8_t endCost = grid.At({endX, endY});
    // A blocked start or end is refused before any search, even with ignoreObstacle.
    if (startCost == GRID_VALUE_CANNOT || endCost == GRID_VALUE_CANNOT) {
        log::Error("start point or end point is invalid when path finding.");
        return -1;
    }
    const auto path = std::make_shared<PathObject>(startX, startY, endX, endY, pathMap);
    return path->FindWalkPath(ignoreObstacle, GObj) ? AddPath(path) : -1;
}

int PathManager::AddPath(std::shared_ptr<PathObject> path) {
    const int id = GetUniquePathId();
    mDicPathAll[id] = std::move(path);
    return id;
}

// The caller shares ownership, so the path outlives its removal from the map.
std::shared_ptr<PathObject> PathManager::GetPathById(int id) const {
    const auto found = mDicPathAll.find(id);
    return found == mDicPathAll.end() ? nullptr : found->second;
}

int PathManager::GetUniquePathId() {
    // INT32_MAX itself is not handed out, because the increment after it would overflow.
    if (sUniquePathId == INT32_MAX) throw RangeError("No path id is left");
    return sUniquePathId++;
}

}  // namespace tamberlode
