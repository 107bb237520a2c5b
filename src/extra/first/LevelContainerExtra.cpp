#include "extra/first/LevelContainerExtra.hpp"

#include "extra/first/AchievementsExtra.hpp"

namespace larkmoor {

LevelContainerExtra::LevelContainerExtra() {
    whenJoined({this, &LevelContainerExtra::inseritoInStage});
}

void LevelContainerExtra::inseritoInStage() {
    recordInstance();
    goToLevel("Menu");
}

void LevelContainerExtra::initFunctions(AdventureHooks given) {
    hooks = std::move(given);
    // Every room has this flag behind it, unless the progress was wiped since the last visit.
    if (!AchievementsExtra::has(Flag::LEV01EXTRA01_INTRO_DIALOG)) {
        goToLevel("Menu");
    }
}

} // namespace larkmoor
