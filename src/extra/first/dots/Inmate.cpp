/*
 * Picks the inmate's line by listing the free sides of boxes with a chosen number of drawn sides,
 * dropping those that give a box away, and drawing lots among the rest.
 */
#include "extra/first/dots/Inmate.hpp"

#include "platform/core/Random.hpp"

namespace larkmoor {

namespace {

using Lines = std::vector<DotsBoard::Line>;

/// A line between two such boxes is listed twice, and so is twice as likely.
Lines freeSidesOfBoxesWith(int sides, const DotsBoard& board) {
    Lines lines;
    for (const DotsBoard::Box box : board.boxes()) {
        for (const DotsBoard::Line side : DotsBoard::sidesOf(box)) {
            if (!board.isDrawn(side) && board.sidesDrawn(box) == sides) {
                lines.push_back(side);
            }
        }
    }
    return lines;
}

} // namespace

DotsBoard::Line chooseClickableLine(const DotsBoard& board, Random& random) {
    Lines lines;
    // A later count is tried only while the list is empty.
    for (const int sides : {3, 0, 1, 2}) {
        if (lines.empty()) {
            lines = freeSidesOfBoxesWith(sides, board);
        }
    }
    Lines safe = lines;
    std::erase_if(safe, [&](DotsBoard::Line line) { return board.givesAway(line); });
    // Any free side of a two-sided box gives it away, so with such boxes alone the full list has
    // to serve.
    const Lines& choice = safe.empty() ? lines : safe;
    return choice.at(std::size_t(random.below(int(choice.size()))));
}

} // namespace larkmoor
