#pragma once

#include <string>
#include <vector>

#include "kits/pathfinding/cost_grid.h"

namespace tamberlode {

// '.' is open ground, 't' a targeted wall, 'w' a wall and '#' impassable. The first row is y = 0.
inline std::shared_ptr<CostGrid> DrawnGrid(const std::vector<std::string>& rows) {
    const auto grid = std::make_shared<CostGrid>(rows[0].size(), rows.size());
    for (std::uint32_t index = 0; index < grid->cellCount(); ++index) {
        const Point cell = grid->cellAt(index);
        const char mark = rows[cell.Y][cell.X];
        if (mark == 't') grid->Set(cell, GridValues::GRID_VALUE_WALL_TARGETED);
        if (mark == 'w') grid->Set(cell, GridValues::GRID_VALUE_WALL);
        if (mark == '#') grid->Set(cell, GridValues::GRID_VALUE_CANNOT);
    }
    return grid;
}

}  // namespace tamberlode
