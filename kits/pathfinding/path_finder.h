// The plain finder. It keeps whole nodes in its lists and scans them, so it needs no memory for
// cells that it never reaches, and its time grows with the square of those it does.
//
// Its path runs from the start to the end. One thread at a time.
#pragma once

#include "kits/collections/compare.h"
#include "kits/pathfinding/path_finder_base.h"
#include "kits/pathfinding/priority_queue.h"

namespace tamberlode {

class PathFinder : public PathFinderBase {
public:
    struct ComparePFNode {
        int operator()(const PathFinderNode& a, const PathFinderNode& b) const {
            return Compare(a.F, b.F);
        }
    };

    explicit PathFinder(SharedGrid grid);

    const Nodes* FindPath(Point start, Point end, bool ignoreObstacle) override;

private:
    void Expand(const Request& request, const PathFinderNode& node);

    PriorityQueueB<PathFinderNode, ComparePFNode> mOpen{ComparePFNode{}};
};

}  // namespace tamberlode
