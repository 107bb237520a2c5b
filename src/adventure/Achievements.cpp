#include "adventure/Achievements.hpp"

#include "adventure/Game.hpp"
#include "adventure/Inventario.hpp"
#include "adventure/LevelContainer.hpp"
#include "adventure/Levels.hpp"
#include "launcher/Loading.hpp"

namespace larkmoor::Achievements {

namespace {

constexpr std::int32_t FIRST_SCORE = 50;

Game& game() {
    return *Game::getInstance();
}

std::string_view iconsKey() {
    return game().gameSection == GameSection::Adventure ? StoreKey::ACTIVE_ICONS
                                                        : StoreKey::ACTIVE_ICONS_EXTRA;
}

void save(std::string_view key, const Store::Value& value) {
    savedAchievements().set(key, value);
    savedAchievements().flush();
}

} // namespace

void init() {
    game()._inventario->visible = true;
    game().gameLevel->goToLevel();
}

bool has(ProgressFlag flag) {
    return savedAchievements().has(flag.key);
}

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
    game()._inventario->setActiveIcons(
        savedAchievements().list(iconsKey()).value_or(Store::List{}));
}

void reset() {
    savedAchievements().clear();
}

void setConsent(bool agreed) {
    save(StoreKey::PRIVACY_AGREED, agreed);
}

bool getConsent() {
    return savedAchievements().boolean(StoreKey::PRIVACY_AGREED).value_or(false);
}

void setUpScoreAchieved(std::int32_t score) {
    const auto stored = savedAchievements().integer(StoreKey::PLAYER_SCORE);
    save(StoreKey::PLAYER_SCORE, score != 0 ? score : stored.value_or(FIRST_SCORE));
}

std::int32_t getScoreAchieved() {
    return savedAchievements().integer(StoreKey::PLAYER_SCORE).value_or(0);
}

void setUpLKlevelAchieved(std::string_view rank) {
    save(StoreKey::LK_LEVEL_ACHIEVED, std::string(rank));
}

std::optional<std::string> getLKlevelAchieved() {
    return savedAchievements().text(StoreKey::LK_LEVEL_ACHIEVED);
}

} // namespace larkmoor::Achievements
