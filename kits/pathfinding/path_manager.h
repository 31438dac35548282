// Finds walking paths and keeps them under ids until they are removed. Ids count up from 0 and are
// not used again.
#pragma once

#include <map>
#include <memory>

#include "kits/pathfinding/cost_grid.h"
#include "kits/pathfinding/path_object.h"

namespace tamberlode {

class PathManager : public GridValues {
public:
    static PathManager& Instance();

    // The id of the new path, or -1 when there is none. A cell outside the grid is a RangeError.
    int CaculatePath(int startX, int startY, int endX, int endY, bool ignoreObstacle,
                     const SharedGrid& pathMap, SceneObject* GObj = nullptr);

    int AddPath(std::shared_ptr<PathObject> path);
    // Null for an unknown id.
    std::shared_ptr<PathObject> GetPathById(int id) const;
    void RemovePath(int id) { mDicPathAll.erase(id); }

    // Uses the next id up.
    int GetUniquePathId();
    int CurUniquepathId() const { return sUniquePathId; }
    void SetCurUniquepathId(int id) { sUniquePathId = id; }

    std::map<int, std::shared_ptr<PathObject>> mDicPathAll;

private:
    PathManager() = default;

    int sUniquePathId = 0;
};

}  // namespace tamberlode
