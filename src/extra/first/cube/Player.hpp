#pragma once

#include "extra/first/cube/Connection.hpp"

namespace larkmoor::glimmerbox {

/// A quarter turn: the four faces that go round, each into the place of the next. A cube that rests
/// on a face with one of them as its normal moves towards the next.
using Roll = std::array<Dir, 4>;

/// In the order of the strips and their buttons.
inline constexpr std::array<Roll, 6> ROLLS{{
    {F, D, B, U},
    {B, D, F, U},
    {R, B, L, F},
    {L, B, R, F},
    {U, L, D, R},
    {D, L, U, R},
}};

/// The rolling cube.
class Player {
public:
    static constexpr int TOTAL_ROT_FRAME = 4;

    /// Between two cells the cube may be in front of the beams in one and behind them in the other.
    /// So it is drawn twice, and each copy leaves out the other's cell.
    struct Copy {
        Layer layer;
        const HexBlock* leftOut = nullptr;
    };

    /// Null if that roll leads nowhere from there.
    static const Connection* GetNextConnection(const Connection& node, const Roll& roll);

    explicit Player(const Connection& start) : from_(&start), to_(&start), leaving_{start.layer} {}

    /// The roll that is being asked for; it is made again and again for as long as it can be.
    const Roll* request = nullptr;

    /// One frame.
    void Update();

    bool isRolling() const { return frame_ < TOTAL_ROT_FRAME; }
    /// Where it rests, or is rolling to.
    const Connection& node() const { return *to_; }
    Point centre() const;
    /// The roll under way or last made, and how much of it is done, from 0 to 1.
    const Roll& roll() const { return *roll_; }
    double progress() const { return double(frame_) / TOTAL_ROT_FRAME; }

    const Copy& leaving() const { return leaving_; }
    /// None until it has moved.
    const std::optional<Copy>& entering() const { return entering_; }

private:
    void SetNextConnection(const Connection& node);

    const Connection* from_;
    const Connection* to_;
    const Roll* roll_ = ROLLS.data();
    int frame_ = TOTAL_ROT_FRAME;
    Copy leaving_;
    std::optional<Copy> entering_;
};

} // namespace larkmoor::glimmerbox
