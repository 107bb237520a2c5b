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
    /// A symmetrical one looks so at more than one turn.
    bool looksAsMade() const { return shown() == lines; }
};

/// The hexagon riddle's rules: cells with stubs of line, which are to be turned until every stub
/// meets another. A few boards allow that in more than one way, and each way wins; so all that the
/// player is told of a board is measured against every way of solving it, not the one it was made
/// in.
class HexBoard {
public:
    /// A random board within that many cells of the middle one. It is never solved already.
    HexBoard(int radius, Random& random);
    explicit HexBoard(std::vector<HexCell> cells);

    /// Each has at least one stub.
    const std::vector<HexCell>& cells() const { return cells_; }

    void turn(std::size_t cell);
    /// Every stub meets another.
    bool isSolved() const;
    /// The percentage of cells that lie as they do in the nearest way of solving it, cut to two
    /// decimals: 100 exactly when it is solved.
    double progress() const;
    /// The cell lies as it does in some way of solving it, so no hint calls it wrong.
    bool fits(std::size_t cell) const;

private:
    /// How each cell looks.
    using Looks = std::vector<HexCell::Stubs>;

    void chooseCells(int radius, Random& random);
    void joinCells(Random& random);
    /// The number of the cell in that direction; the number of cells if there is none.
    std::size_t neighbour(const HexCell& cell, std::size_t direction) const;

    Looks looks() const;
    void findWays();
    /// Tries each look of the cell `next` that agrees, stub for stub, with the cells before it in
    /// `way` and points no stub where there is no cell, and goes on to the cell after it. A way
    /// that gets past the last cell is kept.
    void extendWay(Looks& way, std::size_t next);

    std::vector<HexCell> cells_;
    /// Every way of solving it, each once.
    std::vector<Looks> ways_;
};

} // namespace larkmoor
