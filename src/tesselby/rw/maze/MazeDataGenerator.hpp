#pragma once

#include "tesselby/Direction.hpp"

#include <array>
#include <vector>

namespace larkmoor {

class Random;

class MazeCell {
public:
    bool hasWall(Direction side) const { return !isOpen_[std::size_t(side)]; }
    void removeWall(Direction side) { isOpen_[std::size_t(side)] = true; }
    bool isWalledIn() const { return isOpen_ == decltype(isOpen_){}; }

private:
    std::array<bool, 4> isOpen_{};
};

/// Row by row.
using MazeData = std::vector<std::vector<MazeCell>>;

namespace MazeDataGenerator {

/// A random maze in which exactly one path joins any two cells.
MazeData createMazeData(int numRows, int numCols, Random& random);

} // namespace MazeDataGenerator

} // namespace larkmoor
