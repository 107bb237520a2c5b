/*
 * Holds what the rooms have in common: the name of the current one, the drawing of a set of
 * pictures, the shared buttons and the move to another room. Drawing runs from the loader to one
 * step per picture, and the last step gives the taps back and calls ready().
 */
#include "adventure/Levels.hpp"

#include "adventure/Achievements.hpp"
#include "adventure/Game.hpp"
#include "adventure/LevelContainer.hpp"
#include "adventure/Sounds.hpp"
#include "launcher/Loading.hpp"
#include "launcher/QuillmoorCrossProm.hpp"
#include "platform/display/Stage.hpp"

namespace larkmoor {

namespace {

constexpr double PRESSED_SCALE = 0.75;

// The name belongs to the run and not to a room, so code outside the rooms can read it, as the
// keypad does.
struct Area {
    std::string name;
};

} // namespace

std::string& Levels::currentLevel() {
    return run().state<Area>().name;
}

void Levels::drawPictures(std::string_view key, int count, Bound<int, const DisplayObject&> draw,
                          Callback ready) {
    // The loading screen may be ended by someone else, and until `ready` nobody hears a hotspot.
    setTakesTaps(false);
    // Both lambdas may run after this method has returned, so they capture by copy. That includes
    // the pictures, which the inner one copies although they come by reference.
    const auto arrived = [=, this](const Children& pictures) {
        const auto step = [=, this](int number) {
            draw(number, *pictures[std::size_t(number)]);
            // Of three pictures, number 2 is the last. ready() comes after the other two calls, so
            // it finds the taps on and the loading screen dismissed.
            if (number == count - 1) {
                setTakesTaps(true);
                Loading::getInstance()->showLoading(false);
                ready();
            }
        };
        Game::getInstance()->splitJobInFrames(count - 1, {this, step});
    };
    Loading::getInstance()->loadPictures(key, std::size_t(count), {this, arrived});
}

DisplayObject& Levels::bus() const {
    return run().stage();
}

void Levels::lookAt(std::string_view thing) {
    LevelContainer::getInstance()->lookAt(thing);
}

// True means that the tap was on one of these buttons and has been dealt with. For any other name
// the caller gets false, and also for "moreGames" when there is no _crossProm.
bool Levels::onControl(DisplayObject& tapped) {
    Game& game = *Game::getInstance();
    if (tapped.name == "game_over") {
        playSound(Sound::GAME_COMPLETED);
        assolvenza("GameOver");
    } else if (tapped.name == "_reloadedBTNgameover") {
        game.originalGameCompleted();
    } else if (tapped.name == "backGame") {
        // Unlike the button above, this one also resets the achievements.
        game.originalGameCompleted();
        Achievements::reset();
    } else if (tapped.name == "startGame") {
        tapped.setScale(PRESSED_SCALE);
        launchGameFromMenu();
    } else if (tapped.name == "continueGame") {
        tapped.setScale(PRESSED_SCALE);
    } else if (tapped.name == "moreGames" && game._crossProm) {
        game._crossProm->showCrossProm();
    } else {
        return false;
    }
    return true;
}

void Levels::arrive(const std::string& destination) {
    destination.empty() ? Achievements::init()
                        : LevelContainer::getInstance()->goToLevel(destination);
}

} // namespace larkmoor
