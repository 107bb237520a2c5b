#pragma once

#include "platform/core/Geometry.hpp"

#include <array>

/// The cube puzzle's isometric space. Places are in the units of its game layer.
namespace larkmoor::glimmerbox {

/// Front and right come down the screen towards the viewer, to its left and right. Opposites differ
/// in their last bit.
enum Dir : std::size_t { F, B, L, R, U, D };
constexpr std::array<Dir, 6> DIRS{F, B, L, R, U, D};

/// The edge of the cube, and the thickness of a beam.
constexpr double BLOCK_W = 16;
/// From one column of cells to the next. A cell measures six blocks each way.
constexpr double OFFSET_X = 83;
constexpr double OFFSET_Y = 48;

constexpr Dir operator-(Dir dir) {
    return Dir(dir ^ 1U);
}

constexpr bool facesViewer(Dir dir) {
    return dir == U || dir == R || dir == F;
}

/// Of the axis at right angles to both, the end that faces the viewer.
constexpr Dir thirdAxis(Dir a, Dir b) {
    return std::array{F, R, U}[3 - a / 2 - b / 2];
}

/// One block that way. A step each along U, R and F comes back to where it began, and that is the
/// whole illusion.
constexpr Point step(Dir dir) {
    constexpr double ACROSS = BLOCK_W * std::numbers::sqrt3 / 2;
    constexpr double HALF = BLOCK_W / 2;
    constexpr std::array<Point, DIRS.size()> STEPS{{{-ACROSS, HALF},
                                                    {ACROSS, -HALF},
                                                    {-ACROSS, -HALF},
                                                    {ACROSS, HALF},
                                                    {0, -BLOCK_W},
                                                    {0, BLOCK_W}}};
    return STEPS[dir];
}

constexpr Point cellCentre(int column, int row) {
    constexpr double MARGIN = 144;
    return {MARGIN + column * OFFSET_X, MARGIN + (column + 2 * row) * OFFSET_Y};
}

/// Where the cube is drawn: behind the back picture of the beams, between it and the front one, or
/// before both.
enum class Layer { Back, Middle, Front };

} // namespace larkmoor::glimmerbox
