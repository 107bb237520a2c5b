#pragma once

#include "platform/core/Geometry.hpp"

#include <string>
#include <vector>

namespace larkmoor {

/// A false sum in matchsticks, which one moved match makes true. The art lays the matches out;
/// positions here are those of a match's origin, in the puzzle's units.
struct Equation {
    struct Solution {
        int match;
        Rect target;
        Point snap;
        std::string label; ///< of the frame that follows: the left side of the true sum
    };

    std::string label;  ///< of the frame that it is played on
    std::string prefix; ///< of its matches' names, which are numbered from 1
    int matches;
    std::vector<Solution> solutions;
    std::string skippedLabel;

    std::string nameOf(int match) const { return prefix + std::to_string(match); }
    /// Null if that match does not belong there. The edge of a target is outside it.
    const Solution* solvedBy(int match, Point droppedAt) const;
};

/// In the order of play.
const std::vector<Equation>& equations();

} // namespace larkmoor
