/*
 * Turns steps of play into entries of the store that savedAchievements() returns, and reads them
 * back with a fallback where an entry is missing. Single values go through save(), which pairs the
 * write with a flush. The item functions copy between the store and the column of the running
 * Game, under one of two keys that the section started last selects.
 */
#include "adventure/Achievements.hpp"

#include "adventure/Game.hpp"
#include "adventure/Inventario.hpp"
#include "adventure/LevelContainer.hpp"
#include "adventure/Levels.hpp"
#include "launcher/Loading.hpp"
#include "platform/core/Log.hpp"

namespace larkmoor::Achievements {

namespace {

constexpr std::int32_t FIRST_SCORE = 50;

// Needs a Game that has recorded its instance; the functions that touch only the store do without
// it.
Game& game() {
    return *Game::getInstance();
}

// Any section but Adventure, None included, gets the extra chapters' key.
std::string_view iconsKey() {
    return game().gameSection == GameSection::Adventure ? StoreKey::ACTIVE_ICONS
                                                        : StoreKey::ACTIVE_ICONS_EXTRA;
}

void save(std::string_view key, const Store::Value& value) {
    savedAchievements().set(key, value);
    savedAchievements().flush();
}

/// None unless the store holds a score above 0: from nothing, doubling would never give more.
std::optional<std::int32_t> storedScore() {
    const auto score = savedAchievements().integer(StoreKey::PLAYER_SCORE);
    if (score && *score <= 0) {
        logLine("The saved {} is {}; it counts as unset", StoreKey::PLAYER_SCORE, *score);
        return std::nullopt;
    }
    return score;
}

} // namespace

void init() {
    game()._inventario->visible = true;
    game().gameLevel->goToLevel();
}

bool has(ProgressFlag flag) {
    return savedAchievements().has(flag.key);
}

// The level and the items are set without a flush of their own, so the save of the flag has to
// come last to write all three out. Outside the adventure only the flag is written, which keeps
// the extra column's items from landing under the adventure's key.
void reached(ProgressFlag flag) {
    Loading::getInstance()->_analytics.analyticsTracking("LK1 progress: " + std::string(flag.key));
    if (game().gameSection == GameSection::Adventure) {
        savedAchievements().set(StoreKey::CURRENT_LEVEL, Levels::currentLevel());
        savedAchievements().set(StoreKey::ACTIVE_ICONS, game()._inventario->getActiveIcons());
    }
    save(flag.key, true);
}

void saveIcons() {
    // A column whose game has been left may still be settling, while the start menu wipes the
    // progress: what it would write back belongs to no game any more.
    if (game()._inventario->onStage()) {
        save(iconsKey(), game()._inventario->getActiveIcons());
    }
}

void setUpRegisteredIcons() {
    Inventario& column = *game()._inventario;
    const Store::List items = savedAchievements().list(iconsKey()).value_or(Store::List{});
    // The column gets the whole list first; the loop after it only logs unknown names and removes
    // nothing.
    column.setActiveIcons(items);
    for (const std::string& item : items) {
        if (!column.holds(item)) {
            logLine("The saved {} hold \"{}\", which is no item of the game's", iconsKey(), item);
        }
    }
}

void reset() {
    savedAchievements().clear();
}

bool getConsent() {
    return savedAchievements().boolean(StoreKey::PRIVACY_AGREED).value_or(false);
}

void setUpScoreAchieved(std::int32_t score) {
    // With 80 stored, a call with 0 writes 80 back; with nothing or -5 stored it writes 50. A call
    // with 120 writes 120 whatever is stored, even if that is higher.
    save(StoreKey::PLAYER_SCORE, score > 0 ? score : storedScore().value_or(FIRST_SCORE));
}

std::int32_t getScoreAchieved() {
    return storedScore().value_or(0);
}

void setUpLKlevelAchieved(std::string_view rank) {
    save(StoreKey::LK_LEVEL_ACHIEVED, std::string(rank));
}

std::optional<std::string> getLKlevelAchieved() {
    return savedAchievements().text(StoreKey::LK_LEVEL_ACHIEVED);
}

} // namespace larkmoor::Achievements
