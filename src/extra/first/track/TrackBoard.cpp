/*
 * Keeps the track puzzle's state: which tile is in which cell, and where the walker is. Each step
 * checks that his tile lets him through, moves him along it and hands him to the next cell at its
 * far side. His place is worked out afresh from the tile's corner and a frame count, so a tile
 * that slides carries him along. A missing tile or track ends the run as a crash, and reaching the
 * goal as cleared.
 */
#include "extra/first/track/TrackBoard.hpp"

#include "platform/core/Random.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace larkmoor::track {

namespace {

constexpr double STEPS_PER_UNIT = 3;
// Must be STEPS_PER_UNIT times half a tile: 120 / 3 = 40 units takes him from the edge to the
// centre.
constexpr int STEPS_TO_CENTRE = 120;
constexpr int STEPS_ACROSS = 2 * STEPS_TO_CENTRE;

Direction opposite(Direction direction) {
    // Flips the lowest bit, which works because opposites are paired in the enum: Right, 3, gives
    // Left, 2.
    return Direction(int(direction) ^ 1);
}

} // namespace

Point stepToward(Direction direction) {
    constexpr std::array<Point, 4> STEPS{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    return STEPS[std::size_t(direction)];
}

bool hasTrack(Panel panel, Direction side) {
    // Top, bottom, left, right.
    constexpr std::array<std::string_view, 8> SIDES{"..LR", "TB..", "TBLR", ".B.R",
                                                    "T..R", "T.L.", ".BL.", "...."};
    return SIDES[std::size_t(panel)][std::size_t(side)] != '.';
}

std::optional<Direction> exitOf(Panel panel, Direction heading) {
    const Direction behind = opposite(heading);
    if (!hasTrack(panel, behind)) {
        return std::nullopt;
    }
    const auto leadsOn = [&](Direction side) { return side != behind && hasTrack(panel, side); };
    // Straight on comes first, so that a cross never turns him. Going up onto RightBottom he
    // enters from below, finds no track at the top and leaves to the right. The search cannot
    // fail, as a tile with a track on one side has another.
    return leadsOn(heading) ? heading : *std::ranges::find_if(DIRECTIONS, leadsOn);
}

TrackBoard::Layout TrackBoard::shuffled(Random& random) {
    using enum Panel;
    std::vector pile{LeftRight, TopBottom,   TopBottom,   Cross,      Cross,
                     Cross,     RightBottom, RightBottom, TopRight,   TopRight,
                     LeftTop,   LeftTop,     LeftBottom,  LeftBottom, None};
    Layout layout{LeftRight};
    for (std::size_t cell = 1; cell < layout.size(); ++cell) {
        const auto drawn = pile.begin() + random.below(int(pile.size()));
        layout[cell] = *drawn;
        pile.erase(drawn);
    }
    return layout;
}

Point TrackBoard::cornerOf(int cell) {
    const auto [row, column] = std::div(cell, SIDE);
    return CORNER + Point{double(column), double(row)} * TILE;
}

std::optional<int> TrackBoard::nextSearch(int cell, Direction direction) {
    const int column = cell % SIDE + int(stepToward(direction).x);
    const int row = cell / SIDE + int(stepToward(direction).y);
    const bool isOnBoard = column >= 0 && column < SIDE && row >= 0 && row < SIDE;
    // Row and column are checked apart, so that right of cell 3 is nothing and not cell 4.
    return isOnBoard ? std::optional(row * SIDE + column) : std::nullopt;
}

int TrackBoard::gap() const {
    return int(std::ranges::find(panels_, Panel::None) - panels_.begin());
}

bool TrackBoard::slide(int cell) {
    const int to = gap();
    const auto leadsToGap = [&](Direction way) { return nextSearch(cell, way) == to; };
    if (std::ranges::none_of(DIRECTIONS, leadsToGap)) {
        return false;
    }
    std::swap(panels_[std::size_t(cell)], panels_[std::size_t(to)]);
    if (nowPanel_ == cell) {
        nowPanel_ = to;
    }
    return true;
}

void TrackBoard::step() {
    if (state_ != State::Playing) {
        return;
    }
    // Runs from 9 down to -11 and then starts at 9 again.
    pulse_ = (std::abs(pulse_) > 10 ? 10 : pulse_) - 1;
    const auto exit = nowPanel_ ? exitOf(at(*nowPanel_), entry_) : std::nullopt;
    if (!nowPanel_ || !exit) {
        state_ = State::Crashed;
        return;
    }
    walk(*nowPanel_, *exit);
    if (heading_ == Direction::Right && touchesGoal()) {
        state_ = State::Cleared;
    }
}

void TrackBoard::walk(int cell, Direction exit) {
    ++frames_;
    // On a corner he spends a frame in the centre, turning, and then catches up.
    const bool isTurning = exit != entry_ && frames_ == STEPS_TO_CENTRE + 1;
    // Counts from the centre, negative on the way in: frame 1 gives -119, or 39.67 units before
    // it. Frame 121 gives 1, or 0 on a corner, and frame 122 gives 2 on both. Frame 241 stays at
    // the edge while the next tile is chosen.
    const int pastCentre = isTurning ? 0 : std::min(frames_, STEPS_ACROSS) - STEPS_TO_CENTRE;
    heading_ = frames_ > STEPS_TO_CENTRE ? exit : entry_;
    walker_ = cornerOf(cell) + Point{TILE / 2, TILE / 2} +
              stepToward(heading_) * (pastCentre / STEPS_PER_UNIT);

    if (frames_ > STEPS_ACROSS) {
        const auto next = nextSearch(cell, exit);
        // The gap and the board's edge both leave no tile, and the next step makes that a crash,
        // even if a tile has slid in by then.
        nowPanel_ = next == gap() ? std::nullopt : next;
        entry_ = exit;
        frames_ = 0;
    }
}

bool TrackBoard::touchesGoal() const {
    // Never less than 10, so on his way out to the right of the last tile he touches the goal
    // before the edge at x 550 could crash him.
    const double reach = GOAL_RADIUS + WALKER_RADIUS * std::abs(walkerScale());
    return std::abs(walker_.x - GOAL.x) < reach && std::abs(walker_.y - GOAL.y) < reach;
}

} // namespace larkmoor::track
