#pragma once

#include "extra/first/rope/Player.hpp"
#include "platform/display/Container.hpp"

namespace larkmoor {

class Shape;
class TextField;

/// One attempt at the rope game: a stage-sized view that follows the ball over the map. It plays
/// while it is on the stage, and hears the keys itself.
class BallRopeGame : public Container {
public:
    /// One of the two is called, a second after the attempt has ended.
    BallRopeGame(Callback won, Callback lost);

    /// For the buttons to steer.
    rope::Player& player() { return player_; }

    bool IsEnd() const { return mode_ != Mode::Main; }

private:
    enum class Mode { Main, Goal, GameOver };

    void resume();
    void suspend();
    void onKey(Event& event);

    void Update();
    void showBall();
    void showScore();
    void OnGoal();
    void OnDead_Fall();
    void end(Mode mode, const std::shared_ptr<DisplayObject>& sign);
    void reportEnd();

    Callback won_;
    Callback lost_;
    Mode mode_ = Mode::Main;
    rope::Player player_;
    int score_ = 10000;

    std::shared_ptr<Container> scrolling_;
    std::shared_ptr<Shape> rope_;
    std::shared_ptr<Shape> ball_;
    std::shared_ptr<TextField> scoreText_;
};

} // namespace larkmoor
