#include "kits/pathfinding/path_finder.h"

namespace tamberlode {
namespace {

constexpr int kTurnPrice = 20;

// A cell may be in a list more than once; only its first node is asked.
bool HoldsAsCheap(const IPathFinder::Nodes& nodes, Point cell, int cost) {
    for (const PathFinderNode& node : nodes) {
        if (node.cell() == cell) return node.G <= cost;
    }
    return false;
}

// Keeps the last node and its ancestors, each of which was closed before its child.
void ReduceToPath(IPathFinder::Nodes& closed) {
    auto first = closed.end() - 1;
    for (auto node = first; node != closed.begin();) {
        --node;
        if (node->cell() == first->parent()) *--first = *node;
    }
    closed.erase(closed.begin(), first);
}

}  // namespace

PathFinder::PathFinder(SharedGrid grid) : PathFinderBase(std::move(grid), kTurnPrice) {}

const IPathFinder::Nodes* PathFinder::FindPath(Point start, Point end, bool ignoreObstacle) {
    const Request request{start, end, ignoreObstacle};
    BeginSearch(request);
    mOpen.Clear();
    mOpen.Push({HeuristicEstimate(), 0, HeuristicEstimate(), start.X, start.Y, start.X, start.Y});

    while (mOpen.Count() > 0 && !mStop) {
        const PathFinderNode node = mOpen.Pop();
        if (node.cell() == end) {
            mClose.push_back(node);
            ReduceToPath(mClose);
            return EndSearch(true);
        }
        if (std::ssize(mClose) > SearchLimit()) {
            mStopped = true;  // this finder does not time a search that it gave up
            return nullptr;
        }
        Expand(request, node);
        mClose.push_back(node);
    }
    return EndSearch(false);
}

void PathFinder::Expand(const Request& request, const PathFinderNode& node) {
    ForEachNeighbour(request, node, [&](Point cell, std::uint32_t, int cost) {
        if (HoldsAsCheap(mOpen.elements(), cell, cost) || HoldsAsCheap(mClose, cell, cost)) return;
        const int rest = Estimate(request, node.cell(), cell);
        mOpen.Push({SaturatingAdd(cost, rest), cost, rest, cell.X, cell.Y, node.X, node.Y});
    });
}

}  // namespace tamberlode
