/*
 * Starts play in the extra chapters and keeps their progress in the saved store. Both writers end
 * in the same flush: reached() sets its values, then leaves the items and the flush to
 * saveIcons().
 */
#include "extra/first/AchievementsExtra.hpp"

#include "adventure/Inventario.hpp"
#include "extra/first/LevelContainerExtra.hpp"
#include "launcher/Loading.hpp"

namespace larkmoor::AchievementsExtra {

void init() {
    if (const auto& column = chapters().hooks._inventario) {
        column->visible = true;
    }
    chapters().goToLevel("Level01");
}

bool has(ProgressFlag flag) {
    return savedAchievements().has(flag.key);
}

void reached(ProgressFlag flag) {
    savedAchievements().set(flag.key, true);
    savedAchievements().set(StoreKey::CURRENT_LEVEL_EXTRA, chapters().currentLevelExtra);
    // Must follow the two sets above, since its flush writes them too, even when there is no
    // column.
    saveIcons();
    Loading::getInstance()->_analytics.analyticsTracking("LK2-" + std::string(flag.key));
}

void saveIcons() {
    // The column is gone while the start menu is up; what it saved last still holds.
    if (const auto& column = chapters().hooks._inventario) {
        savedAchievements().set(StoreKey::ACTIVE_ICONS_EXTRA, column->getActiveIcons());
    }
    savedAchievements().flush();
}

} // namespace larkmoor::AchievementsExtra
