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

    bool operator<(const Candidate& other) const { return total > other.total; }
};

struct Visit {
    int cost;
    Point parent;
};

}  // namespace

std::vector<Point> TextbookSearch(const CostGrid& grid, Point start, Point end, int estimateShift) {
    std::unordered_map<std::uint32_t, Visit> visits{{grid.indexOf(start), {0, start}}};
    std::priority_queue<Candidate> open;
    open.push({0, 0, start});

    while (!open.empty() && open.top().cell != end) {
        const Candidate from = open.top();
        open.pop();
        if (from.cost > visits.at(grid.indexOf(from.cell)).cost) continue;

        for (const Point step : kSteps) {
            const Point cell{from.cell.X + step.X, from.cell.Y + step.Y};
            if (!grid.Contains(cell)) continue;
            const std::uint32_t index = grid.indexOf(cell);
            if (grid.costAt(index) == GridValues::GRID_VALUE_CANNOT) continue;

            const int extra = step.X != 0 && step.Y != 0 ? GridValues::GRID_ADD_VALUE_DIAGONAL : 0;
            const Visit visit{from.cost + grid.costAt(index) + extra, from.cell};
            const auto [known, isNew] = visits.try_emplace(index, visit);
            if (!isNew && known->second.cost <= visit.cost) continue;
            known->second = visit;
            const int rest = (std::abs(cell.X - end.X) + std::abs(cell.Y - end.Y)) << estimateShift;
            open.push({visit.cost + rest, visit.cost, cell});
        }
    }
    if (open.empty()) return {};

    std::vector<Point> path{end};
    while (path.back() != start) path.push_back(visits.at(grid.indexOf(path.back())).parent);
    return path;
}

}  // namespace tamberlode::bench
