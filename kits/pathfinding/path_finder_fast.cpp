/*
 * Runs A* on one table entry per cell, with a heap of cell indices ordered by the F in that table.
 * Opening a cell writes its entry and then pushes its index; popping expands the cell and marks it
 * closed. Once the end is popped, the parents stored in the table are followed back into mClose,
 * which stays empty until then.
 */
#include "kits/pathfinding/path_finder_fast.h"

namespace tamberlode {

// Reads the key from the table, so the entry must be written before this call. Larger parents
// slide down into the hole and the index is written once; a parent with an equal F stays above.
int PathFinderFast::OpenList::Push(std::uint32_t index) {
    const PathFinderNodeFast* matrix = mComparer.matrix;
    const int key = matrix[index].F;
    std::size_t hole = InnerList.size();
    InnerList.push_back(index);
    for (; hole > 0 && key < matrix[InnerList[(hole - 1) / 2]].F; hole = (hole - 1) / 2) {
        InnerList[hole] = InnerList[(hole - 1) / 2];
    }
    InnerList[hole] = index;
    return static_cast<int>(hole);
}

std::uint32_t PathFinderFast::OpenList::Pop() {
    // Leaves the RangeError for an empty queue to the base.
    if (InnerList.empty()) return PriorityQueueB::Pop();
    const PathFinderNodeFast* matrix = mComparer.matrix;
    const std::uint32_t smallest = InnerList.front();
    const std::uint32_t last = InnerList.back();
    const int key = matrix[last].F;
    // The last entry stays until the end, as the missing right child: it cannot rise above itself.
    const std::size_t count = InnerList.size() - 1;
    std::size_t hole = 0;
    for (std::size_t child = 1; child < count; child = 2 * hole + 1) {
        // A sum, because a branch on which child wins cannot be predicted.
        child += matrix[InnerList[child + 1]].F < matrix[InnerList[child]].F;
        if (matrix[InnerList[child]].F >= key) break;
        InnerList[hole] = InnerList[child];
        hole = child;
    }
    InnerList[hole] = last;
    InnerList.pop_back();
    return smallest;
}

// The comparer in mOpen keeps a raw pointer into mCalcGrid, so that vector must be declared before
// mOpen and never be resized.
PathFinderFast::PathFinderFast(SharedGrid grid)
    : PathFinderBase(std::move(grid), std::nullopt),
      mCalcGrid(mGrid->cellCount()),
      mCalcGridStatus(mGrid->cellCount()),
      mOpen(ComparePFNodeMatrix{mCalcGrid.data()}) {}

const IPathFinder::Nodes* PathFinderFast::FindPath(Point start, Point end, bool ignoreObstacle) {
    // Searches share the table, the markers, the heap and mClose. FindPathStop does not take this
    // lock, so it can reach a search that is running.
    const std::lock_guard lock(_searching);
    const Request request{start, end, ignoreObstacle};
    BeginSearch(request);
    TakeNewMarkers();
    mOpen.Clear();
    Open(mGrid->indexOf(start), start, 0, HeuristicEstimate());

    const std::uint32_t endIndex = mGrid->indexOf(end);
    std::int64_t expanded = 0;
    while (mOpen.Count() > 0 && !mStop) {
        const std::uint32_t index = mOpen.Pop();
        if (mCalcGridStatus[index] == mCloseNodeValue) continue;
        if (index == endIndex) {
            CollectPath(endIndex);
            return EndSearch(true);
        }
        // With a limit of 10, eleven cells are expanded and the twelfth ends the search. Stale
        // entries skipped above do not count.
        if (expanded++ > SearchLimit()) break;
        Expand(request, NodeAt(index));
        mCalcGridStatus[index] = mCloseNodeValue;
    }
    return EndSearch(false);
}

void PathFinderFast::TakeNewMarkers() {
    // Each search takes the next two values. After 253 and 254 the next pair would not fit in a
    // byte, so the table of markers is wiped and the pair restarts at 1 and 2.
    if (mCloseNodeValue > UINT8_MAX - 2) {
        std::fill(mCalcGridStatus.begin(), mCalcGridStatus.end(), 0);
        mCloseNodeValue = 0;
    }
    mOpenNodeValue = mCloseNodeValue + 1;
    mCloseNodeValue += 2;
}

// A cell that is open already is pushed again. Its older entry stays where it is in the queue, now
// with the new key, and is passed over once the cell has been closed.
void PathFinderFast::Open(std::uint32_t index, Point parent, int cost, int rest) {
    // Sixteen bits are enough for a parent, as no side of a grid is longer than 65535.
    mCalcGrid[index] = {SaturatingAdd(cost, rest), cost, static_cast<std::uint16_t>(parent.X),
                        static_cast<std::uint16_t>(parent.Y)};
    mCalcGridStatus[index] = mOpenNodeValue;
    mOpen.Push(index);
}

void PathFinderFast::Expand(const Request& request, const PathFinderNode& node) {
    ForEachNeighbour(request, node, [&](Point cell, std::uint32_t index, int cost) {
        // The closed marker is one above the open one, so this covers both. A cheaper route
        // therefore reopens even a closed cell.
        const bool reached = mCalcGridStatus[index] >= mOpenNodeValue;
        if (reached && mCalcGrid[index].G <= cost) return;
        Open(index, node.cell(), cost, Estimate(request, node.cell(), cell));
    });
}

PathFinderNode PathFinderFast::NodeAt(std::uint32_t index) const {
    const PathFinderNodeFast& entry = mCalcGrid[index];
    const Point cell = mGrid->cellAt(index);
    return {entry.F, entry.G, 0, cell.X, cell.Y, entry.PX, entry.PY};
}

void PathFinderFast::CollectPath(std::uint32_t endIndex) {
    mClose.push_back(NodeAt(endIndex));
    // The start is its own parent, which ends the walk. Its G is 0 and no step lowers a cost, so
    // it is never reopened with another parent.
    while (mClose.back().cell() != mClose.back().parent()) {
        mClose.push_back(NodeAt(mGrid->indexOf(mClose.back().parent())));
    }
}

}  // namespace tamberlode
