/*
 * Turns an asset key into the path of its movie through one fixed table, so that
 * AssetService::request needs no file names. A key outside the table yields no path, and the
 * caller must take that as a failed load.
 */
#include "launcher/AssetKeys.hpp"

#include "platform/assets/AssetFolder.hpp"

#include <map>

namespace larkmoor {

std::optional<std::string> movieForKey(std::string_view key) {
    using namespace AssetKey;
    // Keys and values are views of string literals, so the table, built once at the first call,
    // points to nothing that can go away.
    static const std::map<std::string_view, std::string_view> FILES{
        {MAIN_GAME, "LarkmoorContent"},
        {STARTUP_MENU, "StartupMenu"},
        {MENU, "Menu"},
        {LEVEL_01, "Level01"},
        {LEVEL_02_FRAME01, "Level02_frame01"},
        {LEVEL_02_FRAME02, "Level02_frame02"},
        {LEVEL_02_FRAME03, "Level02_frame03"},
        {LEVEL_03_FRAME01, "Level03_frame01"},
        {LEVEL_03_FRAME02, "Level03_frame02"},
        {LEVEL_03_FRAME03, "Level03_frame03"},
        {LEVEL_04_FRAME01, "Level04_frame01"},
        {LEVEL_04_FRAME02, "Level04_frame02"},
        {LEVEL_05_FRAME01, "Level05_frame01"},
        {LEVEL_05_FRAME02, "Level05_frame02"},
        {GAME_OVER_ORIGINAL, "GameOverOriginalAsset"},
        {LEVEL_EXTRA, "LevelsExtraAssets"},
        {HELP_ASSET, "Help"},
        {CROSS_PROM_ASSET, "CrossPromo"},
        {RATE_APP_ASSET, "RateApp"},
    };
    const auto file = FILES.find(key);
    return file != FILES.end() ? std::optional(assetPath(file->second)) : std::nullopt;
}

} // namespace larkmoor
