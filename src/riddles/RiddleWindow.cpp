/*
 * Builds a riddle at its first activation and from then on sorts the taps inside it by the name of
 * their target. A derived class has to call initOn, or init never runs. Skipping goes through the
 * same whenSolved as a solution.
 */
#include "riddles/RiddleWindow.hpp"

#include "adventure/Game.hpp"
#include "adventure/Inventario.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Tweens.hpp"

#include <utility>

namespace larkmoor {

RiddleWindow::RiddleWindow(std::string_view closeButton) : closeButton_(closeButton) {}

void RiddleWindow::initOn(std::string_view activation) {
    run().stage().listen(activation, {this, &RiddleWindow::activate});
}

void RiddleWindow::activate() {
    if (!std::exchange(isBuilt_, true)) {
        init();
        listen(events::TAP, {this, &RiddleWindow::clickHandler});
    }
}

void RiddleWindow::clickHandler(Event& tap) {
    tap.stop();
    if (tap.target->name == closeButton_) {
        close();
    } else if (tap.target->name == "_Unlock") {
        whenSolved();
    }
}

void RiddleWindow::close() {
    visible = false;
    Game::getInstance()->_inventario->moveIn();
}

void RiddleWindow::growSkipButton() const {
    Clip& button = child("_Unlock");
    // Set before the tween, which starts from the scale it finds.
    button.setScale(0);
    tween(button, 1, {.scale = 1}, {.ease = ease::backOut});
}

} // namespace larkmoor
