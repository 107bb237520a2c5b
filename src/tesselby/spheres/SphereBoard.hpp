#pragma once

#include "tesselby/qv/graphs/Graph.hpp"
#include "tesselby/spheres/SpherePuzzles.hpp"

namespace larkmoor {

/// The sliding-spheres riddle's rules: bases joined by lines, and a sphere on all but one of them.
/// Bases are numbered from 0 and spheres from 1.
class SphereBoard {
public:
    explicit SphereBoard(const SpherePuzzle& puzzle);

    std::size_t numTiles() const { return currentConfig_.size(); }
    const std::vector<Edge>& lines() const { return lines_; }
    /// The sphere on each base; 0 for the empty one.
    const std::vector<std::size_t>& currentConfig() const { return currentConfig_; }
    std::size_t baseOf(std::size_t sphere) const;

    /// Slides the sphere to the empty base. False if no line leads there.
    bool slide(std::size_t sphere);
    /// Every sphere is on the base of its own number.
    bool isSolved() const;

private:
    std::vector<Edge> lines_;
    std::vector<std::size_t> currentConfig_;
};

} // namespace larkmoor
