#pragma once

#include "platform/display/DisplayObject.hpp"

#include <span>

/// Finds things on the run's stage, and where a finger could hit them.
namespace larkmoor::playtest {

/// Topmost first.
std::vector<DisplayObject*> everythingOnStage();
std::vector<DisplayObject*> objectsCalled(const std::string& target);

enum class Search { Quick, Thorough };

/// A point, near the target's middle, at which the hit test gives it or something inside it.
std::optional<Point> pointToReach(const std::string& target, Search search);

struct Tappable {
    std::string name;
    std::string path; ///< the names around it, and its own
    Point point;
    Rect box; ///< of the part that can be hit
};

/// The box round the points, two units apart, at which the hit test gives the target or something
/// inside it, leaving out those that lie in `keptOut`. Empty if there are none.
Rect reachOf(const std::string& target, std::span<const Rect> keptOut = {});

/// The named clips that a tap can hit now. A clip without a name counts for the one around it.
std::vector<Tappable> tappables();

} // namespace larkmoor::playtest
