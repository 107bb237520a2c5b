/*
 * Steers a ball through a maze with a wheel. Joining the stage builds the display, makes the first
 * maze, hides the inventory and connects the buttons. Pressing the wheel starts onEnter on every
 * frame, which turns the pointer's place into a step of the ball, until a release stops it. The
 * exit and the unlock button end in the same handler.
 */
#include "riddles/maze/MazeRiddle.hpp"

#include "adventure/Game.hpp"
#include "adventure/Inventario.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Clock.hpp"
#include "riddles/maze/MazeDisplay.hpp"

#include <cmath>

namespace larkmoor {

namespace {

constexpr int NUM_ROWS = 27;
constexpr int NUM_COLS = 21;
constexpr double CELL_SIZE = 20;
constexpr double SPEED = 3;       ///< in a frame
constexpr double DEAD_ZONE = 0.4; ///< of the wheel's radius

void showItemColumn(bool shown) {
    // The maze can also run without a game or an inventory; then there is nothing to hide.
    if (const Game* game = Game::getInstance(); game != nullptr && game->_inventario) {
        game->_inventario->visible = shown;
    }
}

/// The nearest; a diagonal counts as the next one clockwise.
Direction directionOf(Point offset) {
    // Rounds to quarter turns: 45 degrees gives floor(0.5 + 0.5) = 1, and -90 gives -1, which the
    // next line wraps to 3. The cast needs Direction to count from 0 in this order.
    const int quarters = int(std::floor(toDegrees(std::atan2(offset.y, offset.x)) / 90 + 0.5));
    return Direction((quarters + 4) % 4);
}

} // namespace

MazeRiddle::MazeRiddle() {
    whenJoined({this, &MazeRiddle::setUpMaze});
}

void MazeRiddle::setUpMaze() {
    mazeDisp_ = &addChild(std::make_shared<MazeDisplay>(Colour{0xf0f0f0}, Colour{0xcc99ff}));
    mazeDisp_->name = "mazeDisp";
    mazeDisp_->moveTo({30, 30});
    mazeDisp_->listen(MazeDisplay::GAME_OVER, {this, &MazeRiddle::overHandler});
    newMaze();
    showItemColumn(false);

    child("mcWheel").listen(events::PRESS, {this, &MazeRiddle::onDown});
    child("btnNext").listen(events::TAP, {this, &MazeRiddle::newMaze});
    child("btnHelp").listen(events::TAP, {this, &MazeRiddle::helpClicked});
    child("mcHelp").listen(events::TAP, {this, [this] { child("mcHelp").visible = false; }});
    child("_UnlockBTN").listen(events::TAP, {this, &MazeRiddle::overHandler});
    // Heard on the stage, as the pointer may have left the wheel by the time it is let go.
    run().stage().listen(events::RELEASE, {this, &MazeRiddle::onUp});
}

void MazeRiddle::newMaze() {
    mazeDisp_->createMaze(NUM_ROWS, NUM_COLS, CELL_SIZE);
}

void MazeRiddle::helpClicked() {
    child("mcHelp").visible = true;
    child("mcHelp").raise();
}

void MazeRiddle::overHandler() {
    // Runs again at every further step in the exit, which changes nothing, as it only sets the
    // same two values.
    visible = false;
    showItemColumn(true);
}

void MazeRiddle::onDown() {
    everyFrame({this, &MazeRiddle::onEnter});
}

void MazeRiddle::onEnter() {
    const Clip& wheel = child("mcWheel");
    // On a wheel 100 wide, a pointer within 20 of its origin moves nothing.
    if (distance(wheel.pointer(), {}) > DEAD_ZONE * wheel.width() / 2) {
        mazeDisp_->moveBall(directionOf(wheel.pointer()), SPEED);
    }
}

void MazeRiddle::onUp() {
    stopEveryFrame({this, &MazeRiddle::onEnter});
}

} // namespace larkmoor
