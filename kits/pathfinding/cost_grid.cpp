/*
 * Builds the cost grid and guards checked access to it. Reads and writes by cell go through one
 * bounds check before the row-by-row index is computed, so a bad cell throws instead of reaching
 * the vector.
 */
#include "kits/pathfinding/cost_grid.h"

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace tamberlode {

CostGrid::CostGrid(int width, int height, std::uint8_t cost) : _width(width), _height(height) {
    if (width < 0 || width > kLongestSide || height < 0 || height > kLongestSide) {
        throw RangeError(Format("A grid cannot be {0} x {1}", width, height));
    }
    // The cast widens the product before it is formed: 65535 x 65535 is 4294836225, too large for
    // an int.
    _costs.assign(static_cast<std::size_t>(width) * height, cost);
}

void CostGrid::Require(Point cell) const {
    if (Contains(cell)) return;
    throw RangeError(Format("Cell ({0}, {1}) is outside the grid of {2} x {3}", cell.X, cell.Y,
                            _width, _height));
}

std::uint8_t CostGrid::At(Point cell) const {
    Require(cell);
    return _costs[indexOf(cell)];
}

void CostGrid::Set(Point cell, std::uint8_t cost) {
    Require(cell);
    _costs[indexOf(cell)] = cost;
}

const CostGrid& RequireGrid(const SharedGrid& grid) {
    if (!grid) throw NoneError("Grid cannot be null");
    return *grid;
}

}  // namespace tamberlode
