#include "tesselby/cubepuzzle/CubeBoard.hpp"

#include <algorithm>
#include <utility>

namespace larkmoor {

namespace {

using enum Face;

/// The red face after a roll, by where it was and by the direction: right, down, left, up.
constexpr Face ROLLED[6][4]{
    {Right, Bottom, Left, Top},    // front
    {Left, Top, Right, Bottom},    // back
    {Front, Left, Back, Left},     // left
    {Back, Right, Front, Right},   // right
    {Top, Front, Top, Back},       // top
    {Bottom, Back, Bottom, Front}, // bottom
};

} // namespace

Point CubeBoard::placeOf(int cell) {
    const int row = (cell - 1) / 3;
    return {double((cell - 1) % 3), double(row)};
}

std::optional<Direction> CubeBoard::flipDir(int cube) const {
    for (const auto way : {Direction::Right, Direction::Down, Direction::Left, Direction::Up}) {
        if (placeOf(puzzlePos(cube)) + stepOf(way) == placeOf(emptySpace_)) {
            return way;
        }
    }
    return std::nullopt;
}

bool CubeBoard::roll(int cube) {
    const auto way = flipDir(cube);
    if (way) {
        auto& [cell, face] = cubes_[std::size_t(cube - 1)];
        std::swap(cell, emptySpace_);
        face = ROLLED[int(face)][int(*way)];
    }
    return way.has_value();
}

bool CubeBoard::isSolved() const {
    return emptySpace_ == MIDDLE &&
           std::ranges::all_of(cubes_, [](const Placed& cube) { return cube.redFace == Front; });
}

} // namespace larkmoor
