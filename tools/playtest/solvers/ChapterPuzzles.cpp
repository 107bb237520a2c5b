/*
 * Plays four puzzles by tap and drag, working out the moves from the game's own objects. For dots
 * and boxes, bestLine tries lines on copies of the board, and winsBoard taps the choice on the
 * real sheet. The matches and shapes need no search, as the equations and pairs hold the answers,
 * while the memory cards must be watched first.
 */
#include "playtest/solvers/ChapterPuzzles.hpp"

#include "extra/first/dots/PuzzleDrawingSquares.hpp"
#include "extra/first/matches/puzzleMatches.hpp"
#include "extra/first/memory/FlipCardsMemoryPuzzle.hpp"
#include "extra/first/vertex/VertexShapeMovePuzzleManager.hpp"

#include <algorithm>

namespace larkmoor::playtest {

namespace {

using Line = DotsBoard::Line;

std::vector<Line> freeLines(const DotsBoard& board) {
    std::vector<Line> lines;
    for (const DotsBoard::Box box : board.boxes()) {
        for (const Line line : {Line{box, true}, Line{box, false}}) {
            if (!board.isDrawn(line)) {
                lines.push_back(line);
            }
        }
    }
    return lines;
}

// Three drawn sides leave exactly one to find, so the search result can be dereferenced. An empty
// result means that no box can be closed now.
std::optional<Line> closingLine(const DotsBoard& board) {
    for (const DotsBoard::Box box : board.boxes()) {
        if (board.sidesDrawn(box) == 3) {
            const auto sides = DotsBoard::sidesOf(box);
            return *std::ranges::find_if(sides, [&](Line side) { return !board.isDrawn(side); });
        }
    }
    return std::nullopt;
}

/// How many boxes the inmate can take in a row after this line.
int boxesLostBy(Line line, DotsBoard board) {
    // The board came by value, so this draws on a copy. Take a row of two boxes that lack only
    // their three upright walls: the left wall closes nothing, the middle one the first box and
    // the right one the second, so 0 + 1 + 1 = 2 are lost.
    int lost = 0;
    for (std::optional next = line; next; next = closingLine(board)) {
        lost += int(board.draw(*next, DotsBoard::Side::Inmate).size());
    }
    return lost;
}

/// Takes what there is, and else gives away as little as it can, which the inmate does not.
Line bestLine(const DotsBoard& board) {
    if (const auto line = closingLine(board)) {
        return *line;
    }
    // A line that gives nothing away costs 0 without a trial, and the first of equal costs is
    // taken. The list must not be empty, which winsBoard ensures by asking only while the board is
    // not full.
    return std::ranges::min(freeLines(board), {}, [&](Line line) {
        return board.givesAway(line) ? boxesLostBy(line, board) : 0;
    });
}

bool winsBoard(Playtest& game, const DotsSheet& sheet) {
    const DotsBoard& board = sheet.board();
    while (!board.isFull()) {
        game.tap(sheet.wall(bestLine(board)).toStage().matrix.map(Point{DotsSheet::CELL / 2, 0}));
        game.waitUntil([&] { return sheet.playerTurn() || board.isFull(); }, "the inmate", 300);
    }
    // A draw does not count as won.
    return board.score(DotsBoard::Side::Player) > board.score(DotsBoard::Side::Inmate);
}

} // namespace

void moveMatch(Playtest& game, const std::string& match, Point to) {
    const Point grip = game.await(match);
    const DisplayObject& taken = game.find(match);
    // Both points are in the parent's coordinates. Their mapped difference keeps the parent's
    // scale but drops its offset: at a scale of 2, going from x = 10 to x = 15 takes a drag of 10.
    const Matrix toStage = taken.parent()->toStage().matrix;
    game.drag(grip, grip + toStage.map(to) - toStage.map(taken.position()));
}

void solveMatchsticks(Playtest& game) {
    for (const Equation& equation : equations()) {
        const Equation::Solution& solution = equation.solutions.front();
        moveMatch(game, equation.nameOf(solution.match), solution.snap);
        game.tapThroughDialog();
    }
}

void solveDotsAndBoxes(Playtest& game) {
    constexpr int MOST_BOARDS = 20;
    for (int boards = 0; boards < MOST_BOARDS; ++boards) {
        game.await("_ricarica");
        if (winsBoard(game, game.find<PuzzleDrawingSquares>("puzzleGame").sheet())) {
            return;
        }
        game.tapThroughDialog();
        game.tap("_ricarica");
        game.tap("startGameBtn");
    }
    throw Failure("the inmate is never beaten");
}

void solveVertexShapes(Playtest& game) {
    for (const char number : std::string_view("123456")) {
        const std::string name = std::string("VertexShapeMovePuzzle_Lev0") + number;
        game.await(name);
        for (const auto& pair : game.find<VertexShapeMovePuzzleManager>(name).pairs()) {
            game.drag(pair.handle->name, pair.target->boundsOnStage().centre());
        }
    }
}

std::vector<std::string> watchMemoryCards(Playtest& game) {
    const auto& grid = game.find<FlipCardsMemoryPuzzle>("PuzzleFlipCards");
    const auto faceUp = [&] {
        std::vector<std::string> names;
        for (int number = 0; number < MemoryRound::CARDS; ++number) {
            if (grid.card(number).isFaceUp()) {
                names.push_back(grid.card(number).name);
            }
        }
        return names;
    };
    const auto awaitFaceUp = [&](std::size_t count) {
        game.waitUntil([&] { return faceUp().size() == count; }, "the cards to turn");
    };
    game.tap("PuzzleFlipCards/a");
    awaitFaceUp(MemoryRound::CARDS_TO_FIND);
    // The names must be taken before the cards turn back, and they come in the order of the card
    // numbers, not of turning.
    std::vector<std::string> shown = faceUp();
    awaitFaceUp(0);
    return shown;
}

void solveMemory(Playtest& game) {
    constexpr int MOST_ROUNDS = 10;
    game.await("PuzzleFlipCards");
    for (int round = 0; round < MOST_ROUNDS && game.shows("PuzzleFlipCards"); ++round) {
        for (const std::string& card : watchMemoryCards(game)) {
            game.tap("PuzzleFlipCards/" + card);
        }
        game.wait(1); // the last card is judged
    }
}

} // namespace larkmoor::playtest
