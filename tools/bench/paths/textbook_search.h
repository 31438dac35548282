// The yardstick: A* as a textbook has it, on std::priority_queue and std::unordered_map. Steps and
// estimates are priced as a finder with heavy diagonals prices them.
#pragma once

#include <vector>

#include "kits/pathfinding/cost_grid.h"

namespace tamberlode::bench {

// The cells from the end to the start; empty when there is no way.
std::vector<Point> TextbookSearch(const CostGrid& grid, Point start, Point end, int estimateShift);

}  // namespace tamberlode::bench
