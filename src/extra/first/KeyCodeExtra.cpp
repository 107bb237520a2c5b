/*
 * Takes 5063 only while Level02 is the room built last; the digits themselves become the event's
 * name.
 */
#include "extra/first/KeyCodeExtra.hpp"

#include "extra/first/LevelContainerExtra.hpp"

namespace larkmoor {

bool KeyCodeExtra::accepts(const std::string& code) {
    return code == "5063" && chapters().currentLevelExtra == "Level02";
}

void KeyCodeExtra::announce(const std::string& code) {
    chapters().dispatch(code);
}

} // namespace larkmoor
