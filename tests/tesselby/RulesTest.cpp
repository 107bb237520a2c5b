/*
 * Checks the rules of the puzzles on the boards themselves, with no game running. Random boards
 * are made in many rounds and tested for what must hold for each of them, while stored boards are
 * compared with the numbers they claim. The solvers of the playtest code supply solutions, which
 * are either played on the board or measured by their length. For the hexagons and the maze, the
 * tests work out the right answer on their own and hold the board's answer against it.
 */
#include "platform/core/Random.hpp"
#include "playtest/solvers/Riddles.hpp"
#include "support/Support.hpp"
#include "tesselby/cubepuzzle/StoredBoards.hpp"
#include "tesselby/hexagons/HexBoard.hpp"
#include "tesselby/rw/maze/Maze.hpp"

#include <numeric>
#include <set>

namespace larkmoor {

namespace {

using playtest::solutionOf;
using enum Direction;

// Each node starts in a group of its own, and each edge relabels the whole group of one end as
// that of the other. With three nodes, the edges 0-1 and 1-2 give the labels 1, 1, 2 and then 2,
// 2, 2: one group, so connected. No nodes at all count as not connected.
bool isConnected(std::size_t nodes, const std::vector<Edge>& edges) {
    std::vector<std::size_t> group(nodes);
    std::iota(group.begin(), group.end(), 0);
    for (const auto [from, to] : edges) {
        // The casts make copies. std::ranges::replace takes both values by reference, and the
        // elements they come from may change while it runs.
        std::ranges::replace(group, std::size_t(group[from]), std::size_t(group[to]));
    }
    return std::set(group.begin(), group.end()).size() == 1;
}

TEST(LightBoard, IsConnectedScrambledAndSolvableAtEveryLevel) {
    struct Level {
        int number;
        std::size_t lights, fewestCables, mostCables;
    };
    Random random(1);
    // Number, lights, fewest and most cables. Level 1 joins 4 lights with 3 cables, the fewest
    // that can connect them.
    for (const auto [number, lights, fewest, most] : {Level{1, 4, 3, 3},
                                                      {2, 6, 6, 6},
                                                      {3, 12, 12, 16},
                                                      {4, 16, 16, 23},
                                                      {5, 20, 20, 30},
                                                      {6, 25, 25, 39}}) {
        std::set<std::size_t> cableCounts;
        // Enough of the smallest that some scrambles come out all green.
        for (int round = 0; round < (number <= 4 ? 200 : 10); ++round) {
            LightBoard board(number, random);
            const std::vector<Edge>& cables = board.graph().edges;
            ASSERT_EQ(board.colours().size(), lights);
            ASSERT_TRUE(isConnected(lights, cables));
            ASSERT_FALSE(board.isSolved());
            cableCounts.insert(cables.size());
            // The solution is worked out once, for the scrambled board, and its taps are then
            // played in turn.
            for (const std::size_t light : solutionOf(board)) {
                board.clickIt(light);
            }
            ASSERT_TRUE(board.isSolved());
        }
        EXPECT_GE(*cableCounts.begin(), fewest) << number;
        EXPECT_LE(*cableCounts.rbegin(), most) << number;
        // Up to level 4 each number of cables in the range must have turned up: level 3 has to
        // show 12 to 16, which is 16 - 12 + 1 = 5 different counts. The ten rounds of the higher
        // levels are too few to ask that.
        EXPECT_TRUE(number > 4 || cableCounts.size() == most - fewest + 1) << number;
    }
}

TEST(LightBoard, ATapMovesOnTheLightAndThoseWiredToIt) {
    Random random(1);
    LightBoard board(1, random);
    const auto stepsFromATapOn = [&](std::size_t light) {
        const std::vector<LightColour> before = board.colours();
        board.clickIt(light);
        std::vector<int> steps(before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            // Colours go round in threes, and adding 3 keeps the difference from being negative:
            // from 2 on to 0 is (0 - 2 + 3) % 3 = 1 step.
            steps[i] = (int(board.colours()[i]) - int(before[i]) + 3) % 3;
        }
        return steps;
    };
    // The wiring is a chain, 0-1-2-3: a tap on the end moves two lights, a tap on 2 moves three.
    // Only steps are compared, so the scrambled colours do not matter.
    EXPECT_THAT(stepsFromATapOn(0), ElementsAre(1, 1, 0, 0));
    EXPECT_THAT(stepsFromATapOn(2), ElementsAre(0, 1, 1, 1));
}

// Plays the stored rolls on a fresh board, each of which must be allowed. EXPECT is used because
// ASSERT works only in functions that return nothing.
CubeBoard cubeBoard(int number) {
    CubeBoard board;
    for (const int cube : storedBoard(number).rolls) {
        EXPECT_TRUE(board.roll(cube));
    }
    return board;
}

TEST(CubeBoard, TheStoredBoardsNeedTheMovesThatTheyClaim) {
    for (const auto& [number, moves] : {std::pair{1, 4}, {2, 8}, {3, 12}, {4, 18}}) {
        EXPECT_EQ(storedBoard(number).moves, moves);
        // The claim has to match the length of the solution that is found, not just the number
        // listed here.
        EXPECT_EQ(std::ssize(solutionOf(cubeBoard(number))), moves);
    }
}

TEST(CubeBoard, RollsOnlyIntoAHoleBesideIt) {
    CubeBoard board = cubeBoard(1);
    using enum Face;
    // The cell and the red face of cubes 1 to 8 in turn. Cell 5 is in none of the pairs, so it is
    // the hole, and cube 5 in cell 4 can roll right into it.
    const std::pair<int, Face> byCube[]{{3, Top},   {8, Front}, {1, Front}, {2, Left},
                                        {4, Front}, {9, Front}, {7, Front}, {6, Bottom}};
    for (int cube = 1; cube <= CubeBoard::CUBES; ++cube) {
        EXPECT_EQ(std::pair(board.puzzlePos(cube), board.redFace(cube)), byCube[cube - 1]) << cube;
    }
    ASSERT_EQ(board.flipDir(5), Direction::Right);
    board.roll(5);

    // The hole is in cell 4 now: cell 3 is at the far end of the row above, and cell 2 diagonal.
    const CubeBoard before = board;
    // Cube 1 is in cell 3 and cube 4 in cell 2. Cells 3 and 4 are neighbours by number but not on
    // the board, which a rule that only compares numbers would miss.
    EXPECT_FALSE(board.roll(1));
    EXPECT_FALSE(board.roll(4));
    // A refused roll must leave no trace, neither in the places nor in the faces.
    EXPECT_EQ(board, before);
}

TEST(SphereBoard, EveryStoredBoardIsSolvedInExactlyItsMinimum) {
    ASSERT_EQ(spherePuzzles().size(), 30);
    // The bases of each board in turn; only the first four are ever played.
    const std::string_view bases = "555555667566756768887866677768";
    std::vector<int> minimums;
    for (std::size_t place = 0; place < spherePuzzles().size(); ++place) {
        const SpherePuzzle& puzzle = spherePuzzles()[place];
        const std::size_t size = puzzle.strt.size();
        // Each digit is the number of bases of the board at that place, so the string must be as
        // long as the list.
        EXPECT_EQ(size, std::size_t(bases[place] - '0')) << place + 1;
        ASSERT_TRUE(
            std::ranges::is_permutation(puzzle.strt, std::string_view("01234567").substr(0, size)));
        EXPECT_EQ(puzzle.strt.front(), '0');
        std::set<std::string_view> lines;
        // A line is two digits and one character between it and the next, hence steps of 3 and
        // pieces of 2.
        for (std::size_t at = 0; at < puzzle.lines.size(); at += 3) {
            const std::string_view line = puzzle.lines.substr(at, 2);
            // With the smaller base first, a line has only one spelling, so the set also catches
            // one that is given twice the other way round.
            EXPECT_TRUE(line[0] < line[1] && std::size_t(line[1] - '0') < size &&
                        lines.insert(line).second)
                << place + 1 << ": " << line;
        }
        EXPECT_EQ(std::ssize(solutionOf(SphereBoard(puzzle))), puzzle.min) << place + 1;
        // The first four boards may be easier than 8 moves; the others have to lie between 8 and
        // 24.
        EXPECT_TRUE(place < 4 || (puzzle.min >= 8 && puzzle.min <= 24)) << place + 1;
        minimums.push_back(puzzle.min);
    }
    EXPECT_TRUE(std::ranges::is_sorted(minimums));
    // The 27th and 28th boards are the same puzzle, and this pins that down.
    EXPECT_EQ(spherePuzzles()[26].lines, spherePuzzles()[27].lines);
    EXPECT_EQ(spherePuzzles()[26].strt, spherePuzzles()[27].strt);
    // This drops the other minimums, so it has to come after the check of their order.
    minimums.resize(4);
    EXPECT_THAT(minimums, ElementsAre(6, 6, 6, 8));
}

TEST(HexBoard, ACellLooksAsMadeAtEveryTurnAtWhichItLooksTheSame) {
    // After how many turns a pattern of lines looks the same again; those not listed need all six.
    // 9 has bits 0 and 3, which three turns swap, so it looks as made at rot 0 and 3 and at no
    // other.
    const std::map<unsigned, int> periods{{63, 1}, {21, 2}, {42, 2}, {9, 3}, {18, 3},
                                          {36, 3}, {27, 3}, {54, 3}, {45, 3}};
    for (unsigned lines = 1; lines < 64; ++lines) {
        const int period = periods.contains(lines) ? periods.at(lines) : 6;
        for (int rot = 0; rot < 6; ++rot) {
            EXPECT_EQ((HexCell{.lines = lines, .rot = rot}.looksAsMade()), rot % period == 0);
        }
    }
}

TEST(HexBoard, IsNeverEmptyOrSolvedAtFirstAndCanBeTurnedRight) {
    Random random(1);
    // The small radius often comes out empty or solved, which the played ones seldom do.
    for (const int radius : {1, 2, 3}) {
        for (int round = 0; round < 100; ++round) {
            HexBoard board(radius, random);
            ASSERT_FALSE(board.isSolved());
            for (std::size_t i = 0; i < board.cells().size(); ++i) {
                ASSERT_TRUE(board.cells()[i].lines.any());
                // A board is made with every cell at rot 0, so turning each one back there must
                // solve it, whatever other solutions it has.
                while (board.cells()[i].rot != 0) {
                    board.turn(i);
                }
            }
            ASSERT_TRUE(board.isSolved());
            ASSERT_EQ(board.progress(), 100);
        }
    }
}

TEST(HexBoard, MeasuresItsProgressAndHintsAgainstEveryWayOfJoiningItUp) {
    constexpr unsigned UP = 1 << 2;
    constexpr unsigned DOWN = 1 << 5;
    const auto column = [](int bottomTurn) {
        return HexBoard(
            {{{0, 1, -1}, DOWN, 0}, {{0, 0, 0}, UP | DOWN, 3}, {{0, -1, 1}, UP, bottomTurn}});
    };
    // Two upright pairs side by side, which may as well be joined up as two slanting ones.
    const auto rhombus = [](std::array<int, 4> turns) {
        // A turn moves a stub back by one direction. With turns 5, 2, 2, 5 the first cell's DOWN
        // goes from 5 to 0, towards the third cell, whose own goes from 5 to 3 and points back;
        // the second and fourth join up in the same way.
        return HexBoard({{{0, 0, 0}, DOWN, turns[0]},
                         {{0, -1, 1}, UP, turns[1]},
                         {{1, -1, 0}, DOWN, turns[2]},
                         {{1, -2, 1}, UP, turns[3]}});
    };
    struct Case {
        const char* what;
        HexBoard board;
        double progress;
        bool isSolved;
        std::vector<bool> fits;
    };
    // Progress counts the cells that are right in the best single solution, while fits asks of
    // each cell whether any solution has it so. In the last case two cells lie as in the slanting
    // pairs and two as in the upright ones: each fits, but no solution has more than 2 of 4 right,
    // so 50. The column has 2 of 3, and 66.666 is cut to 66.66.
    const Case cases[]{
        {"cut, not rounded", column(1), 66.66, false, {true, true, false}},
        {"joined up", column(0), 100, true, {true, true, true}},
        {"joined up the other way", rhombus({5, 2, 2, 5}), 100, true, {true, true, true, true}},
        // The left one's stub meets nothing, but it lies as it should: the right one is wrong.
        {"one turn from the other way",
         rhombus({5, 2, 2, 1}),
         75,
         false,
         {true, true, true, false}},
        {"each as in one of the ways", rhombus({5, 0, 0, 5}), 50, false, {true, true, true, true}},
    };
    for (const auto& [what, board, progress, isSolved, fits] : cases) {
        EXPECT_EQ(board.progress(), progress) << what;
        EXPECT_EQ(board.isSolved(), isSolved) << what;
        for (std::size_t i = 0; i < fits.size(); ++i) {
            EXPECT_EQ(board.fits(i), fits[i]) << what << ", cell " << i;
        }
    }
}

/// Every stub on show meets one of the cell in its direction.
bool isJoinedUp(const std::vector<HexCell>& cells) {
    // In the order of the bits of shown(), with opposite directions three apart: 2 is {0, 1, -1}
    // and 5 is {0, -1, 1}. A stub in direction j therefore needs one in direction (j + 3) % 6 on
    // the next cell.
    constexpr std::array<HexCell::Place, 6> OFFSETS{
        {{1, -1, 0}, {1, 0, -1}, {0, 1, -1}, {-1, 1, 0}, {-1, 0, 1}, {0, -1, 1}}};
    return std::ranges::all_of(cells, [&](const HexCell& cell) {
        for (std::size_t j = 0; j < OFFSETS.size(); ++j) {
            HexCell::Place there{};
            std::ranges::transform(cell.place, OFFSETS[j], there.begin(), std::plus());
            const auto other = std::ranges::find(cells, there, &HexCell::place);
            if (cell.shown()[j] && (other == cells.end() || !other->shown()[(j + 3) % 6])) {
                return false;
            }
        }
        return true;
    });
}

TEST(HexBoard, KnowsEveryWayOfSolvingASmallBoard) {
    constexpr std::size_t MOST_CELLS = 4; // so that every turn of every cell can be tried
    Random random(1);
    int withSeveralWays = 0;
    // The round is counted further down, so boards that are too big are replaced and 200 small
    // ones are tried in any case.
    for (int round = 0; round < 200;) {
        HexBoard board(1, random);
        const std::size_t count = board.cells().size();
        if (count > MOST_CELLS) {
            continue;
        }
        ++round;
        // The odometer below stops when all cells are back at rot 0, so it has to start from
        // there.
        for (std::size_t i = 0; i < count; ++i) {
            while (board.cells()[i].rot != 0) {
                board.turn(i);
            }
        }
        // Turns the cells as an odometer does its wheels, through every way that they can lie and
        // back to where they were.
        const auto turnOn = [&] {
            // A cell that comes round to 0 carries over to the next one. False means that all have
            // come round: four cells give 6 * 6 * 6 * 6 = 1296 ways, the first included.
            for (std::size_t i = 0; i < count; ++i) {
                board.turn(i);
                if (board.cells()[i].rot != 0) {
                    return true;
                }
            }
            return false;
        };
        std::vector<std::set<unsigned long>> winningLooks(count);
        // Ways are told apart by their looks, so a cell that looks the same at several turns does
        // not add any.
        std::set<std::vector<unsigned long>> ways;
        do {
            const bool isSolved = isJoinedUp(board.cells());
            ASSERT_EQ(board.isSolved(), isSolved);
            ASSERT_EQ(board.progress() == 100, isSolved);
            if (isSolved) {
                std::vector<unsigned long> way;
                for (std::size_t i = 0; i < count; ++i) {
                    way.push_back(board.cells()[i].shown().to_ulong());
                    winningLooks[i].insert(way.back());
                }
                ways.insert(way);
            }
        } while (turnOn());
        // A second pass is needed because the winning looks are complete only after the first has
        // been through every way.
        do {
            for (std::size_t i = 0; i < count; ++i) {
                ASSERT_EQ(board.fits(i),
                          winningLooks[i].contains(board.cells()[i].shown().to_ulong()));
            }
        } while (turnOn());
        withSeveralWays += ways.size() > 1;
    }
    // Makes sure that boards with more than one solution did come up, as the others say nothing
    // about choosing between ways.
    EXPECT_GT(withSeveralWays, 2);
}

TEST(Maze, IsASpanningTree) {
    constexpr std::size_t ROWS = 27;
    constexpr std::size_t COLUMNS = 21;
    Random random(1);
    for (int round = 0; round < 5; ++round) {
        const MazeData maze = MazeDataGenerator::createMazeData(ROWS, COLUMNS, random);
        std::vector<Edge> passages;
        for (std::size_t at = 0; at < ROWS * COLUMNS; ++at) {
            const std::size_t row = at / COLUMNS;
            const std::size_t column = at % COLUMNS;
            const MazeCell& cell = maze[row][column];
            // Neighbours must agree on the wall between them, and the outer left and upper sides
            // must be closed. That also keeps at - 1 and at - COLUMNS below from leaving the maze.
            ASSERT_EQ(cell.hasWall(Left), column == 0 || maze[row][column - 1].hasWall(Right));
            ASSERT_EQ(cell.hasWall(Up), row == 0 || maze[row - 1][column].hasWall(Down));
            if (!cell.hasWall(Left)) {
                passages.push_back({at, at - 1});
            }
            if (!cell.hasWall(Up)) {
                passages.push_back({at, at - COLUMNS});
            }
        }
        // Each passage is counted once, from the cell to its right or below it. 567 cells joined
        // by 566 passages and all connected leave no room for a loop.
        EXPECT_EQ(passages.size(), ROWS * COLUMNS - 1);
        EXPECT_TRUE(isConnected(ROWS * COLUMNS, passages));
    }
}

TEST(Maze, TheBallNeverPassesAWallHoweverFastItIsPushed) {
    Random random(1);
    Maze maze(6, 5, 20, random);
    for (int step = 0; step < 100'000 && !maze.isAtExit(); ++step) {
        const auto way = Direction(random.below(4));
        const Point cell = maze.centreAround(maze.ball());
        // Read before the pushes, as it is the wall of the cell that the ball starts from that
        // counts.
        const bool isWalled = maze.cellAt(cell).hasWall(way);
        // One to four pushes of 50, each longer than two cells of 20, stopping as soon as the ball
        // is in another cell. It may then be in the next cell at most, and only where no wall
        // stood.
        for (int push = random.below(4); push >= 0 && maze.centreAround(maze.ball()) == cell;
             --push) {
            maze.moveBall(way, 50);
        }
        const Point reached = maze.centreAround(maze.ball());
        ASSERT_TRUE(reached == cell || (!isWalled && reached == cell + stepOf(way) * 20));
    }
    // The loop also ends after 100,000 steps, so this tells whether the exit was truly reached.
    EXPECT_TRUE(maze.isAtExit());
}

} // namespace

} // namespace larkmoor
