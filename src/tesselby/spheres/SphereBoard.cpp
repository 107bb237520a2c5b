/*
 * Reads a stored board from its digits and slides spheres along its lines. The empty base is kept
 * as sphere 0, so a slide is a swap of two entries and the configuration always holds the same
 * numbers.
 */
#include "tesselby/spheres/SphereBoard.hpp"

#include <algorithm>

namespace larkmoor {

SphereBoard::SphereBoard(const SpherePuzzle& puzzle) {
    const auto numberOf = [](char digit) { return std::size_t(digit - '0'); };
    for (std::size_t i = 0; i < puzzle.lines.size(); i += 3) {
        lines_.push_back({numberOf(puzzle.lines[i]), numberOf(puzzle.lines[i + 1])});
    }
    std::ranges::transform(puzzle.strt, std::back_inserter(currentConfig_), numberOf);
}

std::size_t SphereBoard::baseOf(std::size_t sphere) const {
    return std::size_t(std::ranges::find(currentConfig_, sphere) - currentConfig_.begin());
}

bool SphereBoard::slide(std::size_t sphere) {
    const std::size_t base = baseOf(sphere);
    const std::size_t empty = baseOf(0);
    const bool isJoined = std::ranges::any_of(lines_, [&](Edge line) {
        // A line can be used both ways, so the pairs are compared smaller number first.
        return std::minmax(line.from, line.to) == std::minmax(base, empty);
    });
    if (isJoined) {
        std::swap(currentConfig_[base], currentConfig_[empty]);
    }
    return isJoined;
}

bool SphereBoard::isSolved() const {
    // The numbers run from 0 without gaps, so sorted means that sphere 3 is on base 3, and base 0
    // is empty.
    return std::ranges::is_sorted(currentConfig_);
}

} // namespace larkmoor
