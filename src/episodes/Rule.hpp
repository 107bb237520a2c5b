#pragma once

#include "launcher/ProgressStore.hpp"

#include <vector>

namespace larkmoor::episodes {

/// How a step of the story shows in a room.
struct Rule {
    ProgressFlag flag;
    std::vector<std::string_view> shows{};
    std::vector<std::string_view> hides{};
    /// The clip of the room that holds those, if they are not its own.
    std::string_view inside{};
    /// A later step that takes the rule back, if there is one.
    ProgressFlag unless{};
};

} // namespace larkmoor::episodes
