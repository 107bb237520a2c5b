#pragma once

#include "tesselby/Direction.hpp"

#include <array>
#include <compare>
#include <optional>

namespace larkmoor {

/// Where a cube's red face points. The front is towards the player.
enum class Face { Front, Back, Left, Right, Top, Bottom };

/// The cube riddle's rules: eight cubes and a hole on a board of three by three. Cubes are numbered
/// from 1 to 8, and cells from 1 to 9, row by row.
///
/// A new board has the hole in the middle and every red face at the back.
class CubeBoard {
public:
    static constexpr int CUBES = 8;

    int puzzlePos(int cube) const { return cubes_[std::size_t(cube - 1)].cell; }
    Face redFace(int cube) const { return cubes_[std::size_t(cube - 1)].redFace; }
    /// A cell's column and row, from 0.
    static Point placeOf(int cell);

    /// The way to the hole; none for a cube that is not beside it.
    std::optional<Direction> flipDir(int cube) const;
    /// Tips the cube over its edge into the hole. False if it is not beside it.
    bool roll(int cube);
    /// Every red face is at the front, and the hole in the middle.
    bool isSolved() const;

    // The zero that clang-tidy reports here is the one in the comparison the compiler writes.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    friend auto operator<=>(const CubeBoard&, const CubeBoard&) = default;

private:
    static constexpr int MIDDLE = 5;

    struct Placed {
        int cell;
        Face redFace = Face::Back;

        // NOLINTNEXTLINE(modernize-use-nullptr): as in CubeBoard
        friend auto operator<=>(const Placed&, const Placed&) = default;
    };

    std::array<Placed, CUBES> cubes_{{{1}, {2}, {3}, {4}, {6}, {7}, {8}, {9}}};
    int emptySpace_ = MIDDLE;
};

} // namespace larkmoor
