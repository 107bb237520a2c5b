/*
 * Names the movies that can be loaded by key and declares the lookup from a key to a path. A
 * constant from here is passed to Loading::loadAsset, and AssetService hands it to movieForKey
 * just before loading.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace larkmoor {

/// What the asset service can be asked for.
namespace AssetKey {
// Each constant spells its own name, and that text also goes into the performance mark and the
// log. A new one needs a row in the table of movieForKey; without it the key compiles but its load
// fails.
constexpr std::string_view MAIN_GAME = "MAIN_GAME";
constexpr std::string_view STARTUP_MENU = "STARTUP_MENU";
constexpr std::string_view MENU = "MENU";
constexpr std::string_view LEVEL_01 = "LEVEL_01";
constexpr std::string_view LEVEL_02_FRAME01 = "LEVEL_02_FRAME01";
constexpr std::string_view LEVEL_02_FRAME02 = "LEVEL_02_FRAME02";
constexpr std::string_view LEVEL_02_FRAME03 = "LEVEL_02_FRAME03";
constexpr std::string_view LEVEL_03_FRAME01 = "LEVEL_03_FRAME01";
constexpr std::string_view LEVEL_03_FRAME02 = "LEVEL_03_FRAME02";
constexpr std::string_view LEVEL_03_FRAME03 = "LEVEL_03_FRAME03";
constexpr std::string_view LEVEL_04_FRAME01 = "LEVEL_04_FRAME01";
constexpr std::string_view LEVEL_04_FRAME02 = "LEVEL_04_FRAME02";
constexpr std::string_view LEVEL_05_FRAME01 = "LEVEL_05_FRAME01";
constexpr std::string_view LEVEL_05_FRAME02 = "LEVEL_05_FRAME02";
constexpr std::string_view GAME_OVER_ORIGINAL = "GAME_OVER_ORIGINAL";
constexpr std::string_view LEVEL_EXTRA = "LEVEL_EXTRA";
constexpr std::string_view HELP_ASSET = "HELP_ASSET";
constexpr std::string_view CROSS_PROM_ASSET = "CROSS_PROM_ASSET";
constexpr std::string_view RATE_APP_ASSET = "RATE_APP_ASSET";
} // namespace AssetKey

/// The path of a key's movie; none for a key outside the table.
std::optional<std::string> movieForKey(std::string_view key);

} // namespace larkmoor
