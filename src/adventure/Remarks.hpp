#pragma once

#include <optional>
#include <string_view>

namespace larkmoor {

/// The number in texts/messages/ of what the hero has to say, as the story stands, about a hotspot
/// or an item. None if he has nothing to say.
std::optional<int> remarkOn(std::string_view name);

} // namespace larkmoor
