#include "extra/first/LevelContainerExtra.hpp"

namespace larkmoor {

LevelContainerExtra::LevelContainerExtra() {
    whenJoined({this, &LevelContainerExtra::inseritoInStage});
}

void LevelContainerExtra::inseritoInStage() {
    recordInstance();
    goToLevel("Menu");
}

} // namespace larkmoor
