/*
 * Decides which codes are right in the current room, and dispatches an accepted one on the stage
 * under its own digits.
 */
#include "adventure/KeyCode.hpp"

#include "adventure/Achievements.hpp"
#include "adventure/Levels.hpp"
#include "platform/display/Stage.hpp"

#include <utility>

namespace larkmoor {

bool KeyCode::accepts(const std::string& code) {
    if (Levels::currentLevel() == "Level02") {
        // The exchange is reached only with 1212 and clears the flag, so each keypad accepts that
        // code once.
        return (code == "1212" && std::exchange(CanBeUnlocked_1212_, false)) ||
               (code == "6643" && Achievements::has(Flag::LEV02_ARMADIETTO_APERTO));
    }
    return Levels::currentLevel() == "Level04" && (code == "3205" || code == "0392");
}

void KeyCode::announce(const std::string& code) {
    run().stage().dispatch(code);
}

} // namespace larkmoor
