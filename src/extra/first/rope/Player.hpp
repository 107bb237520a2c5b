#pragma once

#include "extra/first/rope/Map.hpp"

#include <array>
#include <optional>

namespace larkmoor::rope {

/// A node of the rope.
struct SPoint {
    Point pos;
    Point vel;
};

/// The ball and its rope: it walks, jumps and falls, or swings from a hook on a chain of nodes.
/// Speeds are in pixels a second. The cuts to whole pixels are part of how it feels to play.
class Player {
public:
    static constexpr std::size_t NODE_NUM = 10;
    /// From the hook to the ball.
    using Rope = std::array<SPoint, NODE_NUM>;

    explicit Player(Point start = centreOf(Cell::Start)) : pos_(start), lastClear_(start) {}

    /// What is held down. Left and right also choose the side on which hooks are preferred.
    void holdLeft(bool held);
    void holdRight(bool held);
    void holdJump(bool held) { inputU_ = held; }
    /// Throws the rope if a hook is chosen now; one that comes into reach later is not caught.
    void holdRope(bool held);
    /// Lets go of left, right and jump.
    void onButtonsUP() { inputL_ = inputR_ = inputU_ = false; }

    void Update(double dt);

    Point position() const { return pos_; }
    Point velocity() const { return vel_; }
    /// The hook in use, or the one that a throw would catch.
    const std::optional<Point>& hook() const { return hook_; }
    /// While it is held.
    const std::optional<Rope>& rope() const { return rope_; }

    bool isAtGoal() const;
    bool hasFallen() const { return pos_.y > MAP_H + PANEL_LEN; }

private:
    void Check_Fook();
    void Update_Move_Normal(double dt);
    bool sweep(double Point::*axis, double dt);
    void Update_Move_Rope(Rope& rope, double dt);

    bool inputL_ = false;
    bool inputR_ = false;
    bool inputU_ = false;
    bool prefersRight_ = true;
    bool onGround_ = false;
    Point pos_;
    Point vel_;
    Point lastClear_; ///< where it last was outside the walls
    std::optional<Point> hook_;
    std::optional<Rope> rope_;
};

} // namespace larkmoor::rope
