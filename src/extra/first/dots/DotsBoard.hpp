#pragma once

#include <array>
#include <set>
#include <vector>

namespace larkmoor {

/// The rules of dots and boxes. A dot, and the box below and to the right of it, are known by row
/// and column. The board's outline is drawn from the start.
class DotsBoard {
public:
    enum class Side { Player, Inmate };

    struct Box {
        int row;
        int column;

        // The zero that clang-tidy reports here is the one in the comparison the compiler writes.
        // NOLINTNEXTLINE(modernize-use-nullptr)
        friend auto operator<=>(const Box&, const Box&) = default;
    };

    /// From a dot to the one on its right, or to the one below.
    struct Line {
        Box from;
        bool isHorizontal;

        // NOLINTNEXTLINE(modernize-use-nullptr): as in Box
        friend auto operator<=>(const Line&, const Line&) = default;
    };

    /// In boxes.
    DotsBoard(int height, int width) : height_(height), width_(width) {}

    int height() const { return height_; }
    int width() const { return width_; }
    /// Row by row.
    std::vector<Box> boxes() const;

    /// Top, left, bottom, right.
    static std::array<Line, 4> sidesOf(Box box);
    /// The two that a line lies between.
    static std::array<Box, 2> boxesBeside(Line line);

    bool isOutline(Line line) const;
    bool isDrawn(Line line) const { return isOutline(line) || drawn_.contains(line); }
    int sidesDrawn(Box box) const;
    /// Whether drawing this free line would leave a box with three sides, for the other to close.
    bool givesAway(Line line) const;

    /// Draws a free line, and gives the boxes that it claims for that side.
    std::vector<Box> draw(Line line, Side side);

    int score(Side side) const { return scores_.at(std::size_t(side)); }
    bool isFull() const { return scores_[0] + scores_[1] == height_ * width_; }

private:
    int height_;
    int width_;
    std::set<Line> drawn_;
    std::array<int, 2> scores_{};
};

} // namespace larkmoor
