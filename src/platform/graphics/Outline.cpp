/*
 * Turns a surface into the sorted cell numbers at which its alpha crosses a threshold, and tests a
 * point by counting the crossings up to its cell.
 */
#include "platform/graphics/Outline.hpp"

#include "platform/graphics/Surface.hpp"

#include <algorithm>

namespace larkmoor {

namespace {

constexpr int CELL_PIXELS = 2;
/// The last breath of a glow or a soft shadow takes no taps.
constexpr unsigned FAINTEST_ALPHA = 24;

} // namespace

Outline Outline::of(const Surface& surface) {
    Outline outline;
    outline.columns = (surface.width() + CELL_PIXELS - 1) / CELL_PIXELS;
    outline.rows = (surface.height() + CELL_PIXELS - 1) / CELL_PIXELS;
    // Carries over from one row to the next, since contains() counts all rows as one run.
    bool inside = false;
    for (int y = 0; y < outline.rows; ++y) {
        const auto line = surface.row(y * CELL_PIXELS);
        for (int x = 0; x < outline.columns; ++x) {
            if ((alphaOf(line[std::size_t(x) * CELL_PIXELS]) >= FAINTEST_ALPHA) != inside) {
                inside = !inside;
                outline.edges.push_back(y * outline.columns + x);
            }
        }
    }
    return outline;
}

bool Outline::contains(Point point) const {
    if (!Rect{0, 0, 1, 1}.contains(point)) {
        return false;
    }
    const int cell = int(point.y * rows) * columns + int(point.x * columns);
    // With edges 3 and 7, cell 3 has one edge up to it and is drawn; cell 7 has two and is clear.
    return (std::ranges::upper_bound(edges, cell) - edges.begin()) % 2 == 1;
}

} // namespace larkmoor
