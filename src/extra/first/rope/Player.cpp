/*
 * Moves the ball in one of two ways, freely or as the last node of a rope. In free flight each
 * update picks the hook in reach and then sweeps the ball along x and y, stopping at walls.
 * Holding the rope strings nodes from that hook to the ball. From then on the nodes are predicted,
 * pulled together and kept out of walls, and the ball follows the last one. Letting go returns it
 * to the last clear place with the speed it had.
 */
#include "extra/first/rope/Player.hpp"

#include <cmath>
#include <limits>

namespace larkmoor::rope {

namespace {

constexpr double ROPE_LEN = PANEL_LEN * 2.5;
constexpr std::size_t LAST_NODE = Player::NODE_NUM - 1;
constexpr double NODE_LEN = ROPE_LEN / LAST_NODE;
constexpr double SEARCH_RATIO = 1.8;
constexpr double MOVE_POW = 500;
constexpr int TRY_COUNT = 5;
constexpr double DEC_RATIO = 0.995;
constexpr double STRAIGHT_POW = 300;
constexpr double VEL_X = 100;
constexpr double JUMP_VEL = 290;
constexpr double GRAVITY = 500;
constexpr double GOAL_RANGE = 8;

using Places = std::array<Point, Player::NODE_NUM>;

Point whole(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

bool isInWall(Point point) {
    return IsWall(int(point.x), int(point.y));
}

/// 0 at the hook, 1 at the ball.
double along(std::size_t node) {
    return double(node) / LAST_NODE;
}

/// Where the nodes would go if nothing held them. Each is also pushed the way that the segment
/// before it points, which straightens the rope.
Places predict(const Player::Rope& rope, double dt) {
    // Sets the hook's place, which the loop leaves alone.
    Places next{rope[0].pos};
    for (std::size_t i = 1; i <= LAST_NODE; ++i) {
        // The first node after the hook has no segment before it, so it gets no push.
        const Point segment = i > 1 ? next[i - 1] - next[i - 2] : Point{};
        next[i] = rope[i].pos + rope[i].vel * dt + segment * (STRAIGHT_POW * dt / ROPE_LEN) +
                  Point{0, GRAVITY * 0.5 * dt * dt};
    }
    return next;
}

/// The rope may go slack, but not stretch.
void pullTogether(Places& nodes) {
    const Point hook = nodes[0];
    for (int pass = 0; pass < TRY_COUNT; ++pass) {
        // From the ball to the hook. Shortening one segment may stretch its neighbour, hence the
        // repeated passes.
        for (std::size_t i = LAST_NODE; i > 0; --i) {
            if (const double length = distance(nodes[i - 1], nodes[i]); length >= NODE_LEN) {
                const Point middle = (nodes[i - 1] + nodes[i]) * 0.5;
                // Half the allowed length, along the segment. If a node length of 10 were
                // stretched to 20, the factor would be 0.25, which puts each end 5 from the
                // middle.
                const Point half = (nodes[i] - nodes[i - 1]) * (NODE_LEN / 2 / length);
                nodes[i - 1] = middle - half;
                nodes[i] = middle + half;
            }
        }
        // The last step of a pass may have moved the hook's node.
        nodes[0] = hook;
    }
}

Point backOutOfWalls(Point to, Point from) {
    // Goes back half the remaining way each time. After five tries 1/32 of the move is left, and
    // that may still be in a wall.
    for (int halvings = 0; halvings < TRY_COUNT && isInWall(to); ++halvings) {
        to = (to + from) * 0.5;
    }
    return to;
}

} // namespace

void Player::holdLeft(bool held) {
    inputL_ = held;
    // Only a press changes the side, so after both keys are up the last one pressed still decides
    // which hooks count as ahead.
    prefersRight_ &= !held;
}

void Player::holdRight(bool held) {
    inputR_ = held;
    prefersRight_ |= held;
}

void Player::holdRope(bool held) {
    if (!held) {
        // The rope can drag the ball into a wall, where no free move would ever get it out again.
        rope_.reset();
        pos_ = lastClear_;
    } else if (!rope_ && hook_) {
        // Strung straight, at whatever distance the ball is, with speeds growing from 0 at the
        // hook to the ball's own. A hook may be 144 away while the rope is 80 long, and the first
        // updates then pull the ball in.
        Rope& rope = rope_.emplace();
        for (std::size_t i = 0; i <= LAST_NODE; ++i) {
            rope[i] = {*hook_ + (pos_ - *hook_) * along(i), vel_ * along(i)};
        }
    }
}

void Player::Update(double dt) {
    if (rope_) {
        Update_Move_Rope(*rope_, dt);
    } else {
        Check_Fook();
        Update_Move_Normal(dt);
    }
    if (!isInWall(pos_)) {
        lastClear_ = pos_;
    }
}

bool Player::isAtGoal() const {
    return distance(pos_, centreOf(Cell::Goal)) <= GOAL_RANGE;
}

void Player::Check_Fook() {
    // This is 3, so the search covers seven by seven cells around the ball.
    constexpr int RANGE = int(ROPE_LEN / PANEL_LEN) + 1;
    const int ownColumn = int(pos_.x / PANEL_LEN);
    const int ownRow = int(pos_.y / PANEL_LEN);
    double best = std::numeric_limits<double>::infinity();
    hook_.reset();
    for (int column = ownColumn - RANGE; column <= ownColumn + RANGE; ++column) {
        for (int row = ownRow - RANGE; row <= ownRow + RANGE; ++row) {
            if (GetMapVal(column, row) != Cell::Hook) {
                continue;
            }
            const Point hook = centreOf(column, row);
            const double away = distance(hook, pos_);
            const bool isLower = hook.y > pos_.y;
            const bool isBehind = (hook.x > pos_.x) != prefersRight_;
            // A lower hook counts as 80 farther and one behind as 160 farther. One ahead and above
            // at 120 thus beats one behind at 30, which scores 190. The limit on reach uses the
            // true distance.
            const double score = away + (isLower ? ROPE_LEN : 0) + (isBehind ? 2 * ROPE_LEN : 0);
            if (away <= ROPE_LEN * SEARCH_RATIO && score < best) {
                best = score;
                hook_ = hook;
            }
        }
    }
}

void Player::Update_Move_Normal(double dt) {
    // Left wins if both are held, whereas on the rope the two cancel out.
    const double target = inputL_ ? -VEL_X : (inputR_ ? VEL_X : 0);
    // Halves the gap at each update: from rest the speed goes 50, 75, 87.5 towards 100.
    vel_.x = (vel_.x + target) / 2;
    if (inputU_ && onGround_) {
        vel_.y = -JUMP_VEL;
    }
    vel_.y += GRAVITY * dt;

    // One axis after the other, so a ball stopped by a wall beside it can still fall.
    sweep(&Point::x, dt);
    // Read before the sweep, which zeroes the speed on contact. A ceiling stops the ball too, but
    // is no ground.
    const bool isFalling = vel_.y > 0;
    onGround_ = sweep(&Point::y, dt) && isFalling;
}

/// Moves along one axis a pixel at a time, so that no speed can skip a wall. True if one stops it.
bool Player::sweep(double Point::*axis, double dt) {
    const double target = pos_.*axis + vel_.*axis * dt;
    // From 10.6 to 13.2 it tests 11, 12 and 13, then takes the exact target. If 12 is in a wall,
    // the ball stays at 11.
    for (int pixel = int(pos_.*axis); pixel != int(target);) {
        pixel += pixel < target ? 1 : -1;
        Point next = pos_;
        next.*axis = pixel;
        if (isInWall(next)) {
            vel_.*axis = 0;
            return true;
        }
        pos_ = next;
    }
    pos_.*axis = target;
    return false;
}

void Player::Update_Move_Rope(Rope& rope, double dt) {
    const int push = int(inputR_) - int(inputL_);
    for (std::size_t i = 0; i <= LAST_NODE; ++i) {
        // The push grows with the square of the place on the rope: none at the hook, a quarter
        // halfway, all of it at the ball.
        rope[i].vel.x += push * MOVE_POW * dt * along(i) * along(i);
    }
    Places next = predict(rope, dt);
    pullTogether(next);
    for (std::size_t i = 0; i <= LAST_NODE; ++i) {
        const Point to = backOutOfWalls(next[i], rope[i].pos);
        const Point moved = to - rope[i].pos;
        // The speed comes from the distance really moved, so what the rope and the walls held back
        // is lost from it. `dt` must not be 0.
        rope[i] = {to, Point{moved.x / dt, moved.y / dt + GRAVITY * dt} * DEC_RATIO};
    }
    // The ball gets whole pixels, while the nodes keep their fractions for the next update.
    pos_ = whole(rope.back().pos);
    vel_ = whole(rope.back().vel);
}

} // namespace larkmoor::rope
