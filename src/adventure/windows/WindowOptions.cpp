/*
 * Acts on the name of the tapped clip, then slides the panel to its other position. Taps are heard
 * on one handler clip, so the target's name tells the buttons apart.
 */
#include "adventure/windows/WindowOptions.hpp"

#include "adventure/Game.hpp"
#include "launcher/Outreach.hpp"
#include "platform/time/Tweens.hpp"

namespace larkmoor {

namespace {

constexpr double CLOSED_X = -190;

} // namespace

WindowOptions::WindowOptions() {
    whenJoined({this, &WindowOptions::inseritoInStage});
}

void WindowOptions::inseritoInStage() {
    child("_clickHandler").listen(events::TAP, {this, &WindowOptions::onTap});
}

void WindowOptions::onTap(Event& tap) {
    const std::string& tapped = tap.target->name;
    if (tapped == "_moreGames") {
        Game::getInstance()->showCrossProm();
    } else if (tapped == "_mainMenu") {
        Game::getInstance()->removeGameLevel();
    } else if (tapped == "_submitBug") {
        openLink("links/reportProblem");
    } else if (tapped == "_shareGame") {
        shareThisGame();
    }
    // Runs for names without an action too. The first tap moves x to 0 and the second moves it to
    // -190.
    isOpen_ = !isOpen_;
    tween(*this, 0.6, {.x = isOpen_ ? 0 : CLOSED_X}, {.ease = ease::quartOut});
}

} // namespace larkmoor
