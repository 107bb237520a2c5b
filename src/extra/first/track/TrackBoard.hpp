#pragma once

#include "platform/core/Geometry.hpp"

#include <array>
#include <optional>

namespace larkmoor {
class Random;
}

namespace larkmoor::track {

/// A way to go, and the side of a tile that lies that way. Opposites are neighbours in the list.
enum class Direction { Up, Down, Left, Right };
constexpr std::array<Direction, 4> DIRECTIONS{Direction::Up, Direction::Down, Direction::Left,
                                              Direction::Right};

/// One unit that way.
Point stepToward(Direction direction);

/// A kind of tile, by the sides that its track joins.
enum class Panel { LeftRight, TopBottom, Cross, RightBottom, TopRight, LeftTop, LeftBottom, None };

bool hasTrack(Panel panel, Direction side);
/// The way a walker leaves the tile after coming onto it on this heading; none if he crashes.
std::optional<Direction> exitOf(Panel panel, Direction heading);

/// The track puzzle's rules: fifteen tiles and a gap, and a walker who never waits. Cells are
/// numbered row by row, and places are in the puzzle's own units.
class TrackBoard {
public:
    static constexpr int SIDE = 4;
    static constexpr int CELLS = SIDE * SIDE;
    static constexpr double TILE = 80;
    static constexpr Point CORNER{230, 55};
    static constexpr Point GOAL{CORNER.x + SIDE * TILE, CORNER.y + SIDE* TILE - TILE / 2};
    static constexpr double GOAL_RADIUS = 10;
    static constexpr double WALKER_RADIUS = 12;

    enum class State { Playing, Crashed, Cleared };
    using Layout = std::array<Panel, CELLS>;

    /// A straight for the walker to start on, and the rest at random.
    static Layout shuffled(Random& random);
    static Point cornerOf(int cell);
    static std::optional<int> nextSearch(int cell, Direction direction);

    explicit TrackBoard(const Layout& layout) : panels_(layout) {}

    /// Moves the tile into the gap, and the walker with it. False if it is not beside the gap.
    bool slide(int cell);
    /// One frame.
    void step();

    State state() const { return state_; }
    Panel at(int cell) const { return panels_[std::size_t(cell)]; }
    int gap() const;

    Point walker() const { return walker_; }
    /// None once he has stepped into the gap or off the board.
    std::optional<int> walkerCell() const { return nowPanel_; }
    /// The heading on which he came onto that tile.
    Direction entry() const { return entry_; }
    /// He shrinks through nothing, grows again mirrored, and starts over.
    double walkerScale() const { return pulse_ / 10.0; }

private:
    void walk(int cell, Direction exit);
    bool touchesGoal() const;

    Layout panels_;
    State state_ = State::Playing;
    std::optional<int> nowPanel_ = 0;
    Direction entry_ = Direction::Right;
    Direction heading_ = Direction::Right;
    int frames_ = 0; ///< spent on this tile
    Point walker_{CORNER.x, CORNER.y + TILE / 2};
    int pulse_ = 10; ///< in tenths
};

} // namespace larkmoor::track
