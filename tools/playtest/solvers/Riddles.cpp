/*
 * Solves the main riddles by reading each board, working out the moves and tapping or dragging
 * them on the stage. Lights are solved by a backtracking search, cubes and spheres by shortestWay,
 * the maze by a walk through its passages, and hexagons one cell at a time. The scraps go to fixed
 * places. Where a riddle has several boards, the solver loops until its window has gone, and must
 * wait for the game to settle before it reads the next.
 */
#include "playtest/solvers/Riddles.hpp"

#include "platform/input/Input.hpp"
#include "playtest/solvers/ShortestWay.hpp"
#include "riddles/cable/CableRiddle.hpp"
#include "riddles/computer/HexagonRiddle.hpp"
#include "riddles/computer/SpheresRiddle.hpp"
#include "riddles/cubes/Puzzle.hpp"
#include "riddles/maze/MazeDisplay.hpp"

namespace larkmoor::playtest {

namespace {

/// Tries each number of taps on each light in turn. A light is past help once the one beneath it
/// has had its turn, which cuts the search short.
bool turnGreen(LightBoard board, std::size_t light, std::vector<std::size_t>& taps) {
    if (light == board.colours().size()) {
        return board.isSolved();
    }
    // The board is this call's own copy, so a failed try leaves the caller's untouched. The loop's
    // step adds one tap after each try, giving 0, 1 and 2 taps.
    for (std::size_t count = 0; count < 3; ++count, board.clickIt(light)) {
        const bool isHopeful = light < board.numCols() ||
                               board.colours()[light - board.numCols()] == LightColour::Green;
        // With four columns, light 5 is tried further only if light 1 is green by now. The last
        // row has none beneath it to mend it, so the isSolved above decides on it.
        if (isHopeful && turnGreen(board, light + 1, taps)) {
            // Taps are added as the calls return, so the last light comes first: two taps on light
            // 3 add 3, 3. This relies on the order of taps not changing the result.
            taps.insert(taps.end(), count, light);
            return true;
        }
    }
    return false;
}

/// The ways from that cell to the exit, the last first. In a maze it is enough never to turn back.
bool findExit(const Maze& maze, Point centre, std::optional<Direction> back,
              std::vector<Direction>& ways) {
    const MazeCell& cell = maze.cellAt(centre);
    for (const auto way : {Direction::Right, Direction::Down, Direction::Left, Direction::Up}) {
        const Point next = centre + stepOf(way) * maze.cellSize();
        // The exit is compared before the call, so its own cell is never looked up. At the start
        // there is no way back, and all four sides are tried.
        if (way != back && !cell.hasWall(way) &&
            (next == maze.exit() || findExit(maze, next, opposite(way), ways))) {
            ways.push_back(way);
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<std::size_t> solutionOf(const LightBoard& board) {
    std::vector<std::size_t> taps;
    if (!turnGreen(board, 0, taps)) {
        throw Failure("the lights cannot all be turned green");
    }
    return taps;
}

std::vector<int> solutionOf(const CubeBoard& board) {
    // The board itself serves as the key here, and the move is the cube's number.
    return shortestWay(board, CubeBoard::CUBES, &CubeBoard::roll);
}

std::vector<int> solutionOf(const SphereBoard& board) {
    return shortestWay(board, int(board.numTiles()) - 1, &SphereBoard::slide,
                       &SphereBoard::currentConfig);
}

void solveCables(Playtest& game) {
    game.await("light0");
    const auto& riddle = dynamic_cast<CableRiddle&>(*game.find("light0").parent());
    for (const std::size_t light : solutionOf(riddle.board())) {
        if (riddle.visible) { // some boards come out green before the last tap
            game.tap("light" + std::to_string(light));
        }
    }
}

void solveCubes(Playtest& game) {
    game.await("puzz");
    const auto& puzzle = game.find<Puzzle>("puzz");
    const auto settle = [&] {
        // The last roll may close the window, after which no more moves are taken, so that must
        // end the wait too.
        game.waitUntil([&] { return puzzle.takesMoves() || !puzzle.shown(); }, "the cubes to rest");
    };
    settle();
    if (puzzle.shown()) {
        game.tap("_reloadBTN"); // aimless rolls may have led further off than can be searched
    }
    while (puzzle.shown()) {
        for (const int cube : solutionOf(puzzle.board())) {
            game.tap("puzz/" + std::to_string(cube));
            settle();
        }
    }
}

void solveSpheres(Playtest& game) {
    game.await("sphere1");
    const auto riddle = shared(dynamic_cast<SpheresRiddle&>(*game.find("sphere1").parent()));
    while (riddle->shown()) {
        for (const int sphere : solutionOf(riddle->board())) {
            game.tap("sphere" + std::to_string(sphere));
            game.wait(0.3); // for it to get out of the way of the next
        }
        // A solved board gives an empty list of moves, so without this wait the outer loop would
        // spin without letting a frame pass.
        game.waitUntil([&] { return !riddle->board().isSolved() || !riddle->shown(); },
                       "the next board");
    }
}

void solveHexagons(Playtest& game) {
    game.await("hexagon0");
    const auto riddle = shared(game.find<HexagonRiddle>("_hexRiddle"));
    while (!riddle->board().isSolved()) {
        const auto& cells = riddle->board().cells();
        // The same cell is found again until it looks as made, so one that needs several taps gets
        // them before the next is touched.
        const auto wrong = std::ranges::find_if_not(cells, &HexCell::looksAsMade);
        game.tap("hexagon" + std::to_string(wrong - cells.begin()));
    }
}

void solveMaze(Playtest& game) {
    constexpr double THUMB_REACH = 45;
    const Point hub = game.await("mcWheel");
    const auto& display = game.find<MazeDisplay>("mazeDisp");
    const Maze& maze = display.maze();
    std::vector<Direction> ways;
    findExit(maze, maze.centreAround(maze.ball()), std::nullopt, ways);

    run().input().press(hub);
    for (; !ways.empty(); ways.pop_back()) {
        // The first way is at the back of the list. The target must be fixed before the ball
        // rolls, since it is counted from the ball's present cell.
        const Point next = maze.centreAround(maze.ball()) + stepOf(ways.back()) * maze.cellSize();
        run().input().move(hub + stepOf(ways.back()) * THUMB_REACH);
        game.waitUntil([&] { return maze.centreAround(maze.ball()) == next; }, "the ball to roll");
    }
    run().input().release(hub);
}

void solveScraps(Playtest& game) {
    const std::pair<std::string, Point> places[]{
        {"alto_sx", {282, 178}},      {"alto_centro", {365, 178}},  {"alto_dx", {448, 179}},
        {"medio_sx", {279, 270}},     {"medio_centro", {368, 240}}, {"medio_dx", {449, 271}},
        {"basso_centro", {366, 294}},
    };
    for (const auto& [scrap, place] : places) {
        const Point grip = game.await(scrap);
        // The drag carries over the distance from the scrap's origin to its place, wherever it was
        // gripped: from (100, 100) to (282, 178) it is (182, 78).
        game.drag(grip, grip + place - game.find(scrap).position());
    }
}

} // namespace larkmoor::playtest
