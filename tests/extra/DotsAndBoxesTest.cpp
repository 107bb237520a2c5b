/*
 * Tests how the inmate picks his lines, and that a restarted board is not touched by a move begun
 * on the one before. His choice is random among equals, so the first tests ask for it thousands of
 * times on an unchanged board, with a fixed seed, and compare which lines came up and how often.
 * The window tests tap lines on the live sheet and count the sides drawn, fetching the sheet again
 * after a restart.
 */
#include "MiniGameTest.hpp"
#include "extra/first/dots/Inmate.hpp"
#include "extra/first/dots/PuzzleDrawingSquares.hpp"
#include "platform/core/Random.hpp"

namespace larkmoor {
namespace {

using Line = DotsBoard::Line;

// The line along the top of the box at this row and column, so across(1, 0) is also the bottom of
// box (0, 0).
constexpr Line across(int row, int column) {
    return {{row, column}, true};
}
// The line along the left of that box; down(0, 1) is also the right side of box (0, 0).
constexpr Line down(int row, int column) {
    return {{row, column}, false};
}

/// How often the inmate chooses each line, on a board of four by four with these lines drawn.
std::map<Line, int> choicesAfter(const std::vector<Line>& drawn, int moves = 2000) {
    DotsBoard board(4, 4);
    for (const Line line : drawn) {
        board.draw(line, DotsBoard::Side::Player);
    }
    Random random(7);
    std::map<Line, int> chosen;
    for (int move = 0; move < moves; ++move) {
        ++chosen[chooseClickableLine(board, random)];
    }
    return chosen;
}

std::set<Line> linesOf(const std::map<Line, int>& chosen) {
    std::set<Line> lines;
    for (const auto& [line, times] : chosen) {
        lines.insert(line);
    }
    return lines;
}

TEST(DotsInmate, ClosesABoxIfHeCanAndElseKeepsToTheBoxesWithFewestSides) {
    struct Case {
        const char* board;
        std::vector<Line> drawn;
        std::set<Line> chosen;
    };
    // The outline of a board counts as drawn. Box (0, 0) starts with its top and left sides,
    // down(0, 1) is its third, and across(1, 0) closes it. With across(2, 0) drawn as well, the
    // box below has two sides, and that closing line would be its third.
    const Case cases[]{
        {"a box with three sides", {down(0, 1)}, {across(1, 0)}},
        {"two such boxes, where closing one hands over the next",
         {down(0, 1), across(2, 0), across(3, 3)},
         {down(3, 3)}},
        {"one such box, that hands over the next", {down(0, 1), across(2, 0)}, {across(1, 0)}},
        // The last box without a side: each of its sides would give a box away, but the others
        // have more sides already.
        {"one bare box",
         {down(0, 2), across(2, 0), down(1, 3), across(2, 2), across(3, 1), down(2, 2)},
         {across(1, 1), down(1, 1), across(2, 1), down(1, 2)}},
    };
    for (const auto& [board, drawn, chosen] : cases) {
        EXPECT_EQ(linesOf(choicesAfter(drawn)), chosen) << board;
    }
}

TEST(DotsInmate, OnANewBoardDrawsInTheMiddleWhereALineBetweenTwoBoxesCountsTwice) {
    const std::map<Line, int> chosen = choicesAfter({}, 16000);
    const std::set<Line> between{across(2, 1), across(2, 2), down(1, 2), down(2, 2)};
    std::set<Line> middle = between;
    for (const int i : {1, 2}) {
        middle.insert({across(1, i), across(3, i), down(i, 1), down(i, 3)});
    }
    EXPECT_EQ(linesOf(chosen), middle);
    for (const auto& [line, times] : chosen) {
        // The four middle boxes have no side yet. Each of their 4 * 4 = 16 sides is equally
        // likely, which gives 16000 / 16 = 1000 choices a side, and 2000 for a line that belongs
        // to two of these boxes.
        EXPECT_NEAR(times, between.contains(line) ? 2000 : 1000, 150);
    }
}

class DotsAndBoxes : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        puzzle = &open<PuzzleDrawingSquares>("dots-and-boxes", "PuzzleDrawingSquares");
        puzzle->startGame(
            {this, [this](std::string_view result) { results.emplace_back(result); }});
    }

    void tapLine(Line line) {
        // The middle of the line in its own coordinates. The wall's matrix takes it to the stage,
        // so one point serves lines of both directions.
        game.tap(puzzle->sheet().wall(line).toStage().matrix.map(Point{DotsSheet::CELL / 2, 0}));
    }

    // Goes box by box, so a line between two boxes counts twice and a line of the outline once.
    static int sidesOnTheBoard(const DotsBoard& board) {
        int sides = 0;
        for (const DotsBoard::Box box : board.boxes()) {
            sides += board.sidesDrawn(box);
        }
        return sides;
    }

    PuzzleDrawingSquares* puzzle = nullptr;
    Record results;
};

TEST_F(DotsAndBoxes, ANewBoardIsLeftAloneByAMoveOfTheLastOne) {
    const int outline = sidesOnTheBoard(DotsBoard(8, 8));
    // While the player's line settles, while the inmate's pencil is on its way, and as it draws.
    for (const double pause : {0.2, 1.0, 1.7}) {
        const Point pencilAtRest = game.find("pencil").position();
        tapLine(across(4, 4));
        game.wait(pause);
        game.tap("_ricarica");
        game.tap("startGameBtn");
        const DotsSheet& sheet = puzzle->sheet();
        // Long enough for whatever was left of the old move to show itself on the new sheet.
        game.wait(4);
        EXPECT_EQ(sidesOnTheBoard(sheet.board()), outline) << pause;
        EXPECT_TRUE(sheet.playerTurn()) << pause;
        EXPECT_EQ(game.find("pencil").position(), pencilAtRest) << pause;
        EXPECT_TRUE(game.showsText("Inmate : 0") && game.showsText("You : 0"));
    }
    tapLine(across(4, 4));
    game.waitUntil([this] { return puzzle->sheet().playerTurn(); }, "the inmate's line");
    // Every line inside the outline borders two boxes, so the player's line and the inmate's add 2
    // + 2 = 4.
    EXPECT_EQ(sidesOnTheBoard(puzzle->sheet().board()), outline + 4);
    EXPECT_THAT(results, IsEmpty());
}

} // namespace
} // namespace larkmoor
