#pragma once

#include <array>
#include <bitset>
#include <vector>

namespace larkmoor {

class Random;

struct HexCell {
    /// Cube coordinates, which add up to 0.
    using Place = std::array<int, 3>;
    /// One bit for each neighbour, anticlockwise from the lower right.
    using Stubs = std::bitset<6>;

    Place place{};
    /// As it was made.
    Stubs lines{};
    /// Sixths of a turn, clockwise, since then.
    int rot = 0;

    Stubs shown() const { return lines >> std::size_t(rot) | lines << std::size_t(6 - rot); }
    /// It looks as it was made, which a symmetrical one does at more than one turn.
    bool isCorrect() const { return shown() == lines; }
};

/// The hexagon riddle's rules: cells with stubs of line, which are to be turned until they join up.
class HexBoard {
public:
    /// A random board within that many cells of the middle one. It is never solved already.
    HexBoard(int radius, Random& random);
    explicit HexBoard(std::vector<HexCell> cells) : cells_(std::move(cells)) {}

    /// Each has at least one stub.
    const std::vector<HexCell>& cells() const { return cells_; }

    void turn(std::size_t cell);
    /// The percentage of cells that are correct, cut to two decimals.
    double progress() const;
    /// Every stub meets another. A few boards allow that in a second way, which counts as well.
    bool isSolved() const;

private:
    void chooseCells(int radius, Random& random);
    void joinCells(Random& random);
    /// The number of the cell in that direction; the number of cells if there is none.
    std::size_t neighbour(const HexCell& cell, std::size_t direction) const;

    std::vector<HexCell> cells_;
};

} // namespace larkmoor
