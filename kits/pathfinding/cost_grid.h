// The map that paths are found on: for each cell, what it costs to step into it.
//
// Finders and paths share a grid with its owner, who may change its cells between searches.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kits/math/point.h"

namespace tamberlode {

struct GridValues {
    static constexpr std::uint8_t GRID_VALUE_CANNOT = 0;  // never entered
    static constexpr std::uint8_t GRID_VALUE_GOOD = 10;
    static constexpr std::uint8_t GRID_VALUE_WALL_TARGETED = 11;
    static constexpr std::uint8_t GRID_VALUE_WALL = 100;  // passable, at a price
    static constexpr std::uint8_t GRID_ADD_VALUE_DIAGONAL = 4;
};

class CostGrid {
public:
    static constexpr int kLongestSide = UINT16_MAX;

    CostGrid(int width, int height, std::uint8_t cost = GridValues::GRID_VALUE_GOOD);
    CostGrid(const CostGrid&) = default;

    int width() const { return _width; }
    int height() const { return _height; }
    std::size_t cellCount() const { return _costs.size(); }
    bool Contains(Point cell) const {
        return cell.X >= 0 && cell.X < _width && cell.Y >= 0 && cell.Y < _height;
    }

    // These three throw a RangeError for a cell outside the grid.
    void Require(Point cell) const;
    std::uint8_t At(Point cell) const;
    void Set(Point cell, std::uint8_t cost);

    // Cells are numbered row by row. For the finders' inner loops, so nothing is checked.
    std::uint32_t indexOf(Point cell) const {
        return static_cast<std::uint32_t>(cell.Y) * _width + cell.X;
    }
    Point cellAt(std::uint32_t index) const {
        return {static_cast<int>(index % _width), static_cast<int>(index / _width)};
    }
    std::uint8_t costAt(std::uint32_t index) const { return _costs[index]; }

private:
    const int _width;
    const int _height;
    std::vector<std::uint8_t> _costs;
};

using SharedGrid = std::shared_ptr<const CostGrid>;

// The grid itself, or a NoneError.
const CostGrid& RequireGrid(const SharedGrid& grid);

}  // namespace tamberlode
