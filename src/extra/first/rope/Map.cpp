/*
 * Holds the map as rows of characters and answers questions about it in pixels. Cells are looked
 * up by column and row, and the centres of cells place the start, the goal and the hooks. `IsWall`
 * is the collision test that the player's moves rest on, and `cameraFor` turns the ball's place
 * into the map's offset.
 */
#include "extra/first/rope/Map.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace larkmoor::rope {

namespace {

// clang-format off
constexpr std::array<std::string_view, MAP_NUM_Y> MAP{
    ".........................#..............",
    "..............+..........#..............",
    "..........+..............#..............",
    "......+..................#..............",
    "..+......................#..............",
    "..................###....#..............",
    ".....+...................+..............",
    ".........+......................G.......",
    ".............+.................###......",
    ".................+......................",
    ".....................+..................",
    ".........................+..............",
    "................................+.......",
    "........................................",
    "..................................+.....",
    "........................................",
    "#############################...+.......",
    "#############################...........",
    "#############################.....+.....",
    "#############################...........",
    "#############################...+.......",
    "#.......................................",
    "#.................................+.....",
    "#.P.....................................",
    "####....+.....+.....+.....+.....+.......",
    "####....................................",
    "####....................................",
    "####....................................",
    "####....................................",
    "#################.............##########",
    "#################.............##########",
};
// clang-format on

double scrollFor(double ball, double view, int map) {
    // The view's near edge if the ball were in the middle. With a view of 480 on a map of 1280, a
    // ball at 700 gives 460, so the map goes to -460. A ball at 100 is held at 0, and one at 1200
    // at -800.
    const int edge = int(int(ball) - view / 2);
    return std::min(std::max(double(-edge), view - map), 0.0);
}

} // namespace

Cell GetMapVal(int column, int row) {
    const bool isInside = column >= 0 && column < MAP_NUM_X && row >= 0 && row < MAP_NUM_Y;
    // A cell's value is its character in the map, so a cast is enough. The bounds are tested
    // first.
    return isInside ? Cell(MAP[std::size_t(row)][std::size_t(column)]) : Cell::Empty;
}

// The start, in column 2 and row 23, is at (80, 752).
Point centreOf(int column, int row) {
    return Point{column + 0.5, row + 0.5} * PANEL_LEN;
}

// The kind has to occur in the map, since the row found is read without a test.
Point centreOf(Cell kind) {
    const auto holdsIt = [&](std::string_view row) { return row.find(char(kind)) < row.size(); };
    const auto* row = std::ranges::find_if(MAP, holdsIt);
    return centreOf(int(row->find(char(kind))), int(row - MAP.begin()));
}

bool IsWall(int x, int y) {
    // This is 15, a little less than half a cell. The box is thus narrower than a cell, and no
    // wall can lie between its corners untouched. At y = 752 the lower corners are at 767, still
    // in row 23, while 753 would put them in the floor of row 24.
    constexpr int HALF = (PANEL_LEN - 2) / 2;
    const auto isWallAt = [&](int dx, int dy) {
        return GetMapVal((x + dx) / PANEL_LEN, (y + dy) / PANEL_LEN) == Cell::Wall;
    };
    return isWallAt(HALF, HALF) || isWallAt(-HALF, HALF) || isWallAt(HALF, -HALF) ||
           isWallAt(-HALF, -HALF);
}

Point cameraFor(Point ball) {
    return {scrollFor(ball.x, STAGE_WIDTH, MAP_W), scrollFor(ball.y, STAGE_HEIGHT, MAP_H)};
}

} // namespace larkmoor::rope
