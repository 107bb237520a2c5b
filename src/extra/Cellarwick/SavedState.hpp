#pragma once

#include "launcher/ProgressStore.hpp"

#include <vector>

namespace larkmoor::episodes::cellarwick {

namespace Room {
constexpr std::string_view Totale = "Totale"; ///< the whole cell, where every run starts
constexpr std::string_view Cage = "Cage";
constexpr std::string_view Door = "Door";
constexpr std::string_view Finestra = "Finestra"; ///< the window
} // namespace Room

/// How a step of the story shows in a room.
struct Rule {
    ProgressFlag flag;
    std::vector<std::string_view> shows{};
    std::vector<std::string_view> hides{};
    /// The clip of the room that holds those, if they are not its own.
    std::string_view inside{};
};

/// In the order in which they apply: where two touch one clip, the later wins.
const std::vector<Rule>& rulesOf(std::string_view room);

} // namespace larkmoor::episodes::cellarwick
