// The yardsticks: A* on std::priority_queue and std::unordered_map. Steps and estimates are priced
// as a finder with heavy diagonals prices them. Each gives the cells from the end to the start, or
// none when there is no way.
#pragma once

#include <vector>

#include "kits/pathfinding/cost_grid.h"

namespace tamberlode::bench {

// As a textbook has it, with one map of costs and one of parents.
std::vector<Point> TextbookSearch(const CostGrid& grid, Point start, Point end, int estimateShift);
// The same with a single map, which it asks only once for each step.
std::vector<Point> TunedSearch(const CostGrid& grid, Point start, Point end, int estimateShift);

}  // namespace tamberlode::bench
