// The fast finder. It has an entry of its own for every cell of the grid, so it finds a cell
// without a search and allocates nothing for it, and it tells this search's entries from older ones
// by a marker instead of clearing them.
//
// Its path runs from the END to the start, and H is 0 in every node. Searches on one finder take
// turns; separate finders share nothing but their grid.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "kits/collections/compare.h"
#include "kits/pathfinding/path_finder_base.h"
#include "kits/pathfinding/priority_queue.h"

namespace tamberlode {

struct PathFinderNodeFast {
    int F = 0;
    int G = 0;
    std::uint16_t PX = 0;
    std::uint16_t PY = 0;
};

class PathFinderFast : public PathFinderBase {
public:
    struct ComparePFNodeMatrix {
        const PathFinderNodeFast* matrix;

        int operator()(std::uint32_t a, std::uint32_t b) const {
            return Compare(matrix[a].F, matrix[b].F);
        }
    };

    explicit PathFinderFast(SharedGrid grid);

    const Nodes* FindPath(Point start, Point end, bool ignoreObstacle) override;

private:
    // Most of a search goes into ordering this list. It makes the very moves of its base, but
    // without a virtual call for each comparison or a swap for each level.
    class OpenList final : public PriorityQueueB<std::uint32_t, ComparePFNodeMatrix> {
    public:
        using PriorityQueueB::PriorityQueueB;

        int Push(std::uint32_t index) override;
        std::uint32_t Pop() override;
    };

    void TakeNewMarkers();
    void Open(std::uint32_t index, Point parent, int cost, int rest);
    void Expand(const Request& request, const PathFinderNode& node);
    PathFinderNode NodeAt(std::uint32_t index) const;
    void CollectPath(std::uint32_t endIndex);

    std::mutex _searching;
    std::vector<PathFinderNodeFast> mCalcGrid;
    std::vector<std::uint8_t> mCalcGridStatus;  // markers only rise, so a lower one is stale
    std::uint8_t mOpenNodeValue = 1;
    std::uint8_t mCloseNodeValue = 2;
    OpenList mOpen;
};

}  // namespace tamberlode
