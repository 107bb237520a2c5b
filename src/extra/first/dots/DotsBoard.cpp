/*
 * Works out the rules from the set of drawn lines, counting a box's sides afresh at each call.
 * Only the scores are kept beside that set, and draw updates both.
 */
#include "extra/first/dots/DotsBoard.hpp"

#include <algorithm>

namespace larkmoor {

std::vector<DotsBoard::Box> DotsBoard::boxes() const {
    std::vector<Box> all;
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            all.push_back({row, column});
        }
    }
    return all;
}

std::array<DotsBoard::Line, 4> DotsBoard::sidesOf(Box box) {
    // A box borrows two sides from its neighbours' dots: for box (2, 3) the bottom starts at dot
    // (3, 3) and the right side at dot (2, 4).
    return {Line{box, true}, Line{box, false}, Line{{box.row + 1, box.column}, true},
            Line{{box.row, box.column + 1}, false}};
}

std::array<DotsBoard::Box, 2> DotsBoard::boxesBeside(Line line) {
    const auto [row, column] = line.from;
    return {line.isHorizontal ? Box{row - 1, column} : Box{row, column - 1}, line.from};
}

bool DotsBoard::isOutline(Line line) const {
    const auto [row, column] = line.from;
    return line.isHorizontal ? row == 0 || row == height_ : column == 0 || column == width_;
}

int DotsBoard::sidesDrawn(Box box) const {
    return int(std::ranges::count_if(sidesOf(box), [this](Line side) { return isDrawn(side); }));
}

bool DotsBoard::givesAway(Line line) const {
    return std::ranges::any_of(boxesBeside(line), [this](Box box) { return sidesDrawn(box) == 2; });
}

std::vector<DotsBoard::Box> DotsBoard::draw(Line line, Side side) {
    // The line goes in before the count, so that a box it closes shows four sides. One line can
    // close two boxes and score 2. Drawing it again would claim them again, hence the need for a
    // free line.
    drawn_.insert(line);
    std::vector<Box> claimed;
    std::ranges::copy_if(boxesBeside(line), std::back_inserter(claimed),
                         [this](Box box) { return sidesDrawn(box) == 4; });
    scores_.at(std::size_t(side)) += int(claimed.size());
    return claimed;
}

} // namespace larkmoor
