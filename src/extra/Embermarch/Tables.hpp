/*
 * Gives the episode's asset keys and the one entry point to its tables.
 */
#pragma once

#include "episodes/EpisodeTables.hpp"

namespace larkmoor::episodes::embermarch {

namespace AssetKey {
constexpr std::string_view GUI = "_gui";
constexpr std::string_view CAMP_FIRE = "_CampFire";
// Unlike the other two rooms' keys, not the room's name ("Tend") behind an underscore.
constexpr std::string_view TENT_PLACE = "_TentPlace";
constexpr std::string_view IN_WOODS = "_inTheWoods";
} // namespace AssetKey

EpisodeTables tables();

} // namespace larkmoor::episodes::embermarch
