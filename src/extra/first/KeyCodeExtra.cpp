#include "extra/first/KeyCodeExtra.hpp"

#include "extra/first/LevelContainerExtra.hpp"

namespace larkmoor {

bool KeyCodeExtra::accepts(const std::string& code) {
    return code == "5063" && LevelContainerExtra::getInstance()->currentLevelExtra == "Level02";
}

void KeyCodeExtra::announce(const std::string& code) {
    LevelContainerExtra::getInstance()->dispatch(code);
}

} // namespace larkmoor
