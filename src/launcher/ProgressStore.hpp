#pragma once

#include "platform/Run.hpp"
#include "platform/services/Store.hpp"

namespace larkmoor {

/// The store that the launcher, the main adventure and the extra chapters share ("Avanzamenti":
/// progress). Whoever writes to it flushes it.
inline Store& savedAchievements() {
    return run().store("Larkmoor_Avanzamenti");
}

/// A step of a story. It is done when its key is in the store, whatever the value.
struct ProgressFlag {
    std::string_view key;
};

namespace Flag {
/// The guard has been knocked down. The launcher knows this one flag: it asks such players for a
/// review.
constexpr ProgressFlag LEV01_GUARDIA_COLPITA{"LEV01_GUARDIA_COLPITA"};
} // namespace Flag

/// The keys beside the flags.
namespace StoreKey {
constexpr std::string_view CURRENT_LEVEL = "CURRENT_LEVEL";
constexpr std::string_view CURRENT_LEVEL_EXTRA = "CURRENT_LEVEL_EXTRA";
constexpr std::string_view ACTIVE_ICONS = "ACTIVE_ICONS";
constexpr std::string_view ACTIVE_ICONS_EXTRA = "ACTIVE_ICONS_EXTRA";
constexpr std::string_view PLAYER_SCORE = "PLAYER_SCORE";
constexpr std::string_view LK_LEVEL_ACHIEVED = "LK_LEVEL_ACHIEVED"; ///< the player's rank
constexpr std::string_view PRIVACY_AGREED = "PRIVACY_AGREED";
} // namespace StoreKey

} // namespace larkmoor
