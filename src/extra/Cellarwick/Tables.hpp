#pragma once

#include "episodes/EpisodeTables.hpp"

namespace larkmoor::episodes::cellarwick {

/// The other rooms go by their names, and the flip-books by what they show.
namespace AssetKey {
constexpr std::string_view LK3_HELP = "lk3_help";
constexpr std::string_view LK3_GUI = "lk3_gui";
constexpr std::string_view LK3_INTRO = "lk03_intro";
constexpr std::string_view LK3_TOTALE = "lk03_totale";
constexpr std::string_view LK3_COMIC = "lk3_Comic";
constexpr std::string_view SKULL = "teschioDenteRingInteraction";
} // namespace AssetKey

EpisodeTables tables();

} // namespace larkmoor::episodes::cellarwick
