// A cell of a grid.
#pragma once

namespace tamberlode {

struct Point {
    int X = 0;
    int Y = 0;

    bool operator==(const Point&) const = default;
};

}  // namespace tamberlode
