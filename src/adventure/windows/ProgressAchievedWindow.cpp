/*
 * Comes in over one second, rising 50 units while it fades in, with a sound; a tap on its close
 * button takes it off the stage.
 */
#include "adventure/windows/ProgressAchievedWindow.hpp"

#include "adventure/Sounds.hpp"
#include "platform/time/Tweens.hpp"

namespace larkmoor {

ProgressAchievedWindow::ProgressAchievedWindow() {
    whenJoined({this, &ProgressAchievedWindow::inseritoInStage});
}

void ProgressAchievedWindow::inseritoInStage() {
    child("_close").listen(events::TAP, {this, &Clip::removeFromParent});
    alpha = 0;
    y = 50;
    tween(*this, 1, {.y = 0, .alpha = 1}, {.ease = ease::quintOut});
    playSound(Sound::ACHIEVEMENT_WINDOW);
}

} // namespace larkmoor
