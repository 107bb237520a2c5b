/*
 * Centres itself on the stage and obeys its buttons: cancelling gives the start menu its taps back
 * and closes the window, while confirming erases the progress and turns to the next frame, where
 * an exit button is offered except on iOS.
 */
#include "adventure/windows/WindowReset.hpp"

#include "adventure/Achievements.hpp"
#include "adventure/Game.hpp"
#include "platform/services/Services.hpp"

namespace larkmoor {

WindowReset::WindowReset() {
    whenJoined({this, [this] { moveTo(STAGE_CENTRE); }});
    listen(events::TAP, {this, &WindowReset::onTap});
}

void WindowReset::onTap(Event& tap) {
    const std::string& tapped = tap.target->name;
    if (tapped == "_cancel") {
        Game::getInstance()->startMenu().setTakesTaps(true);
        removeFromParent();
    } else if (tapped == "_ok") {
        Achievements::reset();
        nextFrame();
        child<DisplayObject>("_exit").visible =
            !run().services().device.isMadeBy("iOS"); // apps may not quit there
    } else if (tapped == "_exit") {
        tap.target->visible = false;
        run().services().application.quit(0);
    }
}

} // namespace larkmoor
