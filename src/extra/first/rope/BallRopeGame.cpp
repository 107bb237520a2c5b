/*
 * Runs one attempt, from the first frame to the report of its end. While on the stage it passes
 * keys to the player, moves it once a frame, and redraws ball, rope and scroll position from the
 * result. Reaching the goal or falling sets the mode, puts up a sign and stops the play. The
 * matching callback runs after a delay, which leaving the stage cancels and joining it starts
 * again.
 */
#include "extra/first/rope/BallRopeGame.hpp"

#include "extra/first/rope/RopeArt.hpp"
#include "platform/Run.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/time/Clock.hpp"

#include <fmt/core.h>

namespace larkmoor {

namespace {

constexpr Colour SIGN_COLOUR{0xffff00};
constexpr Point SCORE_TOP_RIGHT{465, 8};
constexpr double END_SECONDS = 1;

std::shared_ptr<TextField> makeText(double size, Colour colour) {
    return std::make_shared<TextField>(
        TextStyle{.font = "Verdana,League Spartan", .size = size, .weight = 700, .colour = colour});
}

} // namespace

BallRopeGame::BallRopeGame(Callback won, Callback lost)
    : won_(std::move(won)), lost_(std::move(lost)), scrolling_(std::make_shared<Container>()),
      rope_(std::make_shared<Shape>()), ball_(rope::drawBall()),
      scoreText_(makeText(16, {0x00ffff})) {
    window = STAGE_RECT;
    addChild(scrolling_); // the view never leaves the map
    // Children are drawn in the order they are added: map, goal, rope, ball. The score goes on the
    // view itself, so it does not scroll.
    scrolling_->addChild(rope::drawMap());
    scrolling_->addChild(rope::CreateGoalGraphic()).moveTo(rope::centreOf(rope::Cell::Goal));
    scrolling_->addChild(rope_);
    scrolling_->addChild(ball_);
    showBall();

    // The text has to be set before its width is used to align it on the right.
    showScore();
    addChild(scoreText_).moveTo(SCORE_TOP_RIGHT - Point{scoreText_->width(), 0});
    scoreText_->glow = Glow{{0x0000ff}};

    listen(events::JOINED_STAGE, {this, &BallRopeGame::resume});
    listen(events::LEFT_STAGE, {this, &BallRopeGame::suspend});
}

void BallRopeGame::resume() {
    // The attempt ended but left the stage before its report, so the full wait starts over.
    if (IsEnd()) {
        delayedCall(END_SECONDS, {this, &BallRopeGame::reportEnd});
        return;
    }
    everyFrame({this, &BallRopeGame::Update});
    for (const std::string_view type : {events::KEY_DOWN, events::KEY_UP}) {
        run().stage().listen(type, {this, &BallRopeGame::onKey});
    }
}

void BallRopeGame::suspend() {
    cancelDelayedCalls({this, &BallRopeGame::reportEnd});
    stopEveryFrame({this, &BallRopeGame::Update});
    for (const std::string_view type : {events::KEY_DOWN, events::KEY_UP}) {
        run().stage().stopListening(type, {this, &BallRopeGame::onKey});
    }
    player_.onButtonsUP(); // their release would go unheard
}

void BallRopeGame::onKey(Event& event) {
    const bool held = event.type == events::KEY_DOWN;
    switch (event.key) {
    case Key::Left:
        return player_.holdLeft(held);
    case Key::Right:
        return player_.holdRight(held);
    case Key::Up:
        return player_.holdJump(held);
    default:
        // Every key but left, right and up works the rope.
        return player_.holdRope(held);
    }
}

void BallRopeGame::Update() {
    // The step comes from the frame rate and not from time measured: at 60 frames a second it is
    // 1/60, however long the frame took.
    player_.Update(1.0 / run().clock().frameRate());
    showBall();
    if (player_.hasFallen()) {
        OnDead_Fall();
    } else if (player_.isAtGoal()) {
        OnGoal();
    } else if (score_ > 0) {
        // A point is lost with each frame of play, down to 0. The frame that ends the attempt
        // costs nothing.
        --score_;
        showScore();
    }
}

void BallRopeGame::showBall() {
    ball_->moveTo(player_.position());
    rope::drawRope(*rope_, player_);
    scrolling_->moveTo(rope::cameraFor(player_.position()));
}

void BallRopeGame::showScore() {
    // Padded to five places, so 9999 takes as many characters as 10000 and the text need not be
    // placed again.
    scoreText_->setText(fmt::format("score : {:5}", score_));
}

void BallRopeGame::OnGoal() {
    const auto text = makeText(60, SIGN_COLOUR);
    text->setText("Clear");
    end(Mode::Goal, text);
}

void BallRopeGame::OnDead_Fall() {
    end(Mode::GameOver, rope::drawSkull(SIGN_COLOUR));
}

void BallRopeGame::end(Mode mode, const std::shared_ptr<DisplayObject>& sign) {
    mode_ = mode;
    sign->name = mode == Mode::Goal ? "clearSign" : "skull";
    sign->glow = Glow{{0xff0000}};
    addChild(sign).moveTo(STAGE_CENTRE - sign->bounds().centre());
    // Has to come before the delayed call, because `suspend` cancels that very call.
    suspend();
    delayedCall(END_SECONDS, {this, &BallRopeGame::reportEnd});
}

void BallRopeGame::reportEnd() {
    // Otherwise joining the stage again would report the same end twice.
    stopListening(events::JOINED_STAGE, {this, &BallRopeGame::resume});
    // The owner may let go of this game in the callback, so nothing here may touch it afterwards.
    mode_ == Mode::Goal ? won_() : lost_();
}

} // namespace larkmoor
