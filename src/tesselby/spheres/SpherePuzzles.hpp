#pragma once

#include <span>
#include <string_view>

namespace larkmoor {

/// A stored board of the sliding-spheres riddle. Each base and each sphere is one digit.
struct SpherePuzzle {
    /// The fewest moves that solve it.
    int min;
    /// The sphere that starts on each base; 0 for none.
    std::string_view strt;
    /// The pairs of bases that are joined, with a space between pairs.
    std::string_view lines;
};

/// Thirty, roughly from easy to hard.
std::span<const SpherePuzzle> spherePuzzles();

} // namespace larkmoor
