#pragma once

#include "episodes/Rule.hpp"

namespace larkmoor::episodes::cellarwick {

namespace Room {
constexpr std::string_view Totale = "Totale"; ///< the whole cell, where every run starts
constexpr std::string_view Cage = "Cage";
constexpr std::string_view Door = "Door";
constexpr std::string_view Finestra = "Finestra"; ///< the window
} // namespace Room

/// In the order in which they apply: where two touch one clip, the later wins.
const std::vector<Rule>& rulesOf(std::string_view room);

} // namespace larkmoor::episodes::cellarwick
