#pragma once

#include <string_view>

/// An item's icon and its hotspots end in its name.
namespace larkmoor::episodes::embermarch::Item {

constexpr std::string_view batacchio = "batacchio";               ///< clapper
constexpr std::string_view campanella = "campanella";             ///< bell
constexpr std::string_view martello = "martello";                 ///< hammer
constexpr std::string_view cassettachiave = "cassettachiave";     ///< key of the box
constexpr std::string_view copertaAccattone = "copertaAccattone"; ///< blanket for the beggar
constexpr std::string_view mapparuotapan = "mapparuotapan";       ///< map
constexpr std::string_view runebag = "runebag";                   ///< bag of runes

} // namespace larkmoor::episodes::embermarch::Item
