/*
 * Runs one A* search over two kinds of store, which differ in how they keep each cell's best cost
 * and parent. Search queues a cell whenever Improve accepts a cheaper way to it, stops when the
 * end tops the queue, and then follows the parents back to the start. In both stores costOf and
 * parentOf throw for a cell that was never reached, so Improve has to come first.
 */
#include "tools/bench/paths/textbook_search.h"

#include <cstdlib>
#include <queue>
#include <unordered_map>

namespace tamberlode::bench {
namespace {

constexpr Point kSteps[]{{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};

struct Candidate {
    int total;
    int cost;
    Point cell;

    // Turned round on purpose: priority_queue puts the greatest on top, and the search wants the
    // least total there.
    bool operator<(const Candidate& other) const { return total > other.total; }
};

struct TwoMaps {
    std::unordered_map<std::uint32_t, int> costs;
    std::unordered_map<std::uint32_t, Point> parents;

    int costOf(std::uint32_t index) const { return costs.at(index); }
    Point parentOf(std::uint32_t index) const { return parents.at(index); }
    bool Improve(std::uint32_t index, int cost, Point parent) {
        const auto known = costs.find(index);
        if (known != costs.end() && known->second <= cost) return false;
        costs[index] = cost;
        parents[index] = parent;
        return true;
    }
};

struct OneMap {
    std::unordered_map<std::uint32_t, std::pair<int, Point>> visits;

    int costOf(std::uint32_t index) const { return visits.at(index).first; }
    Point parentOf(std::uint32_t index) const { return visits.at(index).second; }
    bool Improve(std::uint32_t index, int cost, Point parent) {
        // One lookup both finds the cell and makes a blank entry if there is none. A blank cost is
        // 0, so without the test of isNew it would look cheaper than any real way and new cells
        // would be refused.
        const auto [known, isNew] = visits.try_emplace(index);
        if (!isNew && known->second.first <= cost) return false;
        known->second = {cost, parent};
        return true;
    }
};

template <class Visits>
std::vector<Point> Search(const CostGrid& grid, Point start, Point end, int estimateShift) {
    Visits visits;
    visits.Improve(grid.indexOf(start), 0, start);
    std::priority_queue<Candidate> open;
    open.push({0, 0, start});

    while (!open.empty() && open.top().cell != end) {
        const Candidate from = open.top();
        open.pop();
        // The queue cannot change an entry, so a cheaper way is pushed beside the old one. If a
        // cell went in at cost 30 and then at 25, the entry with 30 comes out later and is dropped
        // here.
        if (from.cost > visits.costOf(grid.indexOf(from.cell))) continue;

        for (const Point step : kSteps) {
            const Point cell{from.cell.X + step.X, from.cell.Y + step.Y};
            if (!grid.Contains(cell)) continue;
            const std::uint32_t index = grid.indexOf(cell);
            if (grid.costAt(index) == GridValues::GRID_VALUE_CANNOT) continue;

            const int extra = step.X != 0 && step.Y != 0 ? GridValues::GRID_ADD_VALUE_DIAGONAL : 0;
            const int cost = from.cost + grid.costAt(index) + extra;
            if (!visits.Improve(index, cost, from.cell)) continue;
            // With a shift of 3, a cell 10 across and 5 down from the end is rated (10 + 5) * 8 =
            // 120.
            const int rest = (std::abs(cell.X - end.X) + std::abs(cell.Y - end.Y)) << estimateShift;
            open.push({cost + rest, cost, cell});
        }
    }
    if (open.empty()) return {};

    // When start and end are the same cell, the path is that one cell.
    std::vector<Point> path{end};
    while (path.back() != start) path.push_back(visits.parentOf(grid.indexOf(path.back())));
    return path;
}

}  // namespace

std::vector<Point> TextbookSearch(const CostGrid& grid, Point start, Point end, int estimateShift) {
    return Search<TwoMaps>(grid, start, end, estimateShift);
}

std::vector<Point> TunedSearch(const CostGrid& grid, Point start, Point end, int estimateShift) {
    return Search<OneMap>(grid, start, end, estimateShift);
}

}  // namespace tamberlode::bench
