#pragma once

#include "platform/core/Geometry.hpp"

#include <vector>

namespace larkmoor {

class Surface;

/// Where a picture is drawn, coarsely. It lets a tap be tested without decoding the picture.
struct Outline {
    int columns = 0;
    int rows = 0;
    /// Counting cells row by row: the ones at which clear turns to drawn, or drawn to clear.
    std::vector<int> edges;

    static Outline of(const Surface& surface);

    /// `point` runs from 0 to 1 across and down the picture.
    bool contains(Point point) const;
};

} // namespace larkmoor
