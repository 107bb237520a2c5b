/*
 * Plays the riddles through the game's own screen and compares what is drawn and reachable with
 * the boards behind it. The fixture starts each test from a save in the first corridor; its
 * helpers open a computer by code, roll cubes, read pixels or put the maze on the stage. Boards
 * are fetched as references into the running game, so a test that needs an earlier state has to
 * copy it.
 */
#include "playtest/solvers/Riddles.hpp"
#include "adventure/Game.hpp"
#include "platform/assets/Library.hpp"
#include "platform/display/TextField.hpp"
#include "platform/input/Input.hpp"
#include "riddles/cable/CableRiddle.hpp"
#include "riddles/computer/HexagonRiddle.hpp"
#include "riddles/computer/SpheresRiddle.hpp"
#include "riddles/cubes/Puzzle.hpp"
#include "riddles/maze/MazeDisplay.hpp"
#include "support/Support.hpp"

#include <fmt/format.h>

namespace larkmoor {

namespace {

using playtest::solutionOf;

/// In the first corridor, on a save from which every riddle but the last can be opened.
struct Riddles : GameTest {
    void SetUp() override {
        restartWith(R"({
            "LEV01_GUARDIA_CHIAMATA": true, "LEV01_GUARDIA_COLPITA": true,
            "LEV01_SMARTPHONE_TROVATO": true, "LEV02_ARMADIETTO_APERTO": true, "LEVA": true,
            "LEV02_TOMBINO_APERTO": true, "LEV02_SGABUZZINO_APERTO": true,
            "ACTIVE_ICONS": ["tazza", "cassetta", "barra", "asciugamano", "poster", "radio"]})");
        walk("start");
        game.tap("Level01/Level02_ArrowOut");
    }

    // The digits decide which riddle the computer opens: tre, due, zero, cinque bring the spheres
    // and zero, tre, nove, due the hexagons.
    void openComputerWith(const Record& keys) {
        play("tap Level04_ArrowOut\n tap Level04_code");
        for (const std::string& key : keys) {
            game.tap(key);
        }
        game.tap("Level04_computing");
    }

    const CubeBoard& cubes() const { return game.find<Puzzle>("puzz").board(); }

    // The pause lets each cube finish its roll, as taps made during one are ignored.
    void rollCubes(const std::vector<int>& numbers) {
        for (const int cube : numbers) {
            game.tap(fmt::format("puzz/{}", cube));
            game.wait(0.2);
        }
    }

    // The screenshot has two pixels to a stage unit, so the point 285, 110 is read at row 220,
    // column 570. Red must exceed 100 and green stay under 70: 0xC81E1E passes with 200 and 30,
    // while white fails on its green of 255.
    bool looksRedAt(Point point) {
        const Pixel pixel = game.screenshot().row(int(point.y * 2))[std::size_t(point.x * 2)];
        return (pixel >> 16 & 0xff) > 100 && (pixel >> 8 & 0xff) < 70;
    }

    /// The front of each cube is red all over, on the side where its red face is, or nowhere.
    void expectCubesToLookAsTheyLie() {
        using enum Face;
        const std::pair<Face, Point> sides[]{
            {Left, {-29, 0}}, {Right, {29, 0}}, {Top, {0, -29}}, {Bottom, {0, 29}}};
        for (int cube = 1; cube <= CubeBoard::CUBES; ++cube) {
            const Point centre =
                Point{285, 110} + CubeBoard::placeOf(cubes().puzzlePos(cube)) * 130;
            const Face red = cubes().redFace(cube);
            for (const auto& [side, offset] : sides) {
                // With red in front all four points must be red, with red on the left just the
                // left one, and with red at the back none.
                EXPECT_EQ(looksRedAt(centre + offset), red == Front || red == side) << cube;
            }
        }
    }

    // Adds the riddle straight to the game container instead of opening it from a scene, after
    // waiting for the corridor to be there.
    const Maze& putMazeOnStage() {
        game.await("Level02_riddle");
        Clip& riddle = Game::getInstance()->gameContainer->addChild(makeSymbol("MazeRiddle"));
        riddle.moveTo({232, 15});
        riddle.setScale(0.7);
        return maze();
    }

    const Maze& maze() const { return game.find<MazeDisplay>("mazeDisp").maze(); }
};

TEST_F(Riddles, TheCablesStayAsTheyWereLeftAndCannotBeSkippedEarly) {
    play("tap Level02_riddle\n tap light1\n wait 1");
    // Looks the riddle up on every call, since it is closed and opened again between the two
    // readings.
    const auto colours = [&] {
        return game.find<CableRiddle>("Level02_CableRiddle").board().colours();
    };
    const auto left = colours();
    play(R"(
        expect not reachable Level02_CableRiddle/_Unlock
        expect not reachable caselle/poster
        tap _CloseBTN
        await caselle/poster
        tap Level02_riddle)");
    EXPECT_EQ(colours(), left);
}

TEST_F(Riddles, OneLeftOpenThroughTheMainMenuIsNotCoveredByTheItems) {
    play(R"(
        tap Level02_riddle
        tap gearIcon
        wait 1
        tap _mainMenu
        tap _originalBTN
        wait 1)");
    // Tapping a point instead of a name tells what lies on top there.
    EXPECT_EQ(game.tap(Point{760, 32}), "_CloseBTN");
}

TEST_F(Riddles, CubesRollOneAtATimeLookAsTheyLieAndReload) {
    play("tap Level02_computing\n expect text Can be solved in 4 moves.");
    const CubeBoard stored = cubes();
    expectCubesToLookAsTheyLie();

    // Cube 3 cannot roll yet, so no move is counted. Cube 5 rolls, and the taps on cube 2 and the
    // reload button are lost while it does, which leaves the count at 1. The seven rolls below
    // then bring it to 8.
    play(R"(
        tap puzz/3
        wait 0.3
        expect text Current move #: 0
        tap puzz/5
        tap puzz/2
        tap _reloadBTN
        wait 0.3
        expect text Current move #: 1)");
    rollCubes({3, 4, 5, 8, 6, 2, 8});
    play("expect text Current move #: 8");
    expectCubesToLookAsTheyLie();

    play("tap _reloadBTN\n expect text Current move #: 0");
    EXPECT_EQ(cubes(), stored);
    expectCubesToLookAsTheyLie();
}

TEST_F(Riddles, TheBasementsCubesStartTheirSeriesAgainOnEachVisitAndLeaveTheCorridorsAlone) {
    const std::string toTheCorridor = R"(
        tap Level03_Computer/_Close
        tap Level03/Level02_ArrowOut
        await Level02_computing)";
    const std::string toTheComputer = "tap Level03_ArrowOut\n tap Level03_computing";
    const std::string backToTheBasement = toTheCorridor + "\n" + toTheComputer;
    play(toTheComputer + "\n expect text solved in 8 moves.");
    rollCubes(solutionOf(cubes()));
    // Taps on a solved board must not disturb it before the next one comes.
    rollCubes({1, 2, 3});
    EXPECT_TRUE(cubes().isSolved()) << "it rests for a second";
    play("wait 1\n expect text solved in 12 moves.");
    const CubeBoard second = cubes();
    play(toTheCorridor);
    EXPECT_EQ(game.find<Clip>("Level02_Computer").findChild("puzz"), nullptr);
    play(toTheComputer);

    // The second board is left on show, but the series is at its first again, as a reload shows.
    play("expect text solved in 12 moves.\n tap _reloadBTN\n expect text solved in 8 moves.");
    rollCubes(solutionOf(cubes()));
    play("wait 1\n expect text solved in 12 moves.");
    // A visit needs two solved boards to open the trap door. Coming back starts that count again
    // with the second board still on show, so solving it counts as the first and brings a board of
    // 12 moves once more; the flag is saved after the next.
    play(backToTheBasement);
    EXPECT_EQ(cubes(), second);
    rollCubes(solutionOf(cubes()));
    play(R"(
        wait 1
        expect text solved in 12 moves.
        expect not saved Larkmoor_Avanzamenti LEV03_PORTELLONE_APERTO)");
    rollCubes(solutionOf(cubes()));
    play("expect saved Larkmoor_Avanzamenti LEV03_PORTELLONE_APERTO");
    play("expect not saved Larkmoor_Avanzamenti LEV02_COMP_RIDDLE_RISOLTO");
}

TEST_F(Riddles, TheBasementsCubesBeginAtTheFirstBoardAfterARestartBetweenTheirTwo) {
    const std::string openTheComputer = "tap Level03_ArrowOut\n tap Level03_computing";
    play(openTheComputer);
    rollCubes(solutionOf(cubes()));
    play("wait 1\n expect text solved in 12 moves.");
    game.restart();
    walk("start");
    play("tap Level01/Level02_ArrowOut\n" + openTheComputer + "\n expect text solved in 8 moves.");
    play("solve cubes\n expect saved Larkmoor_Avanzamenti LEV03_PORTELLONE_APERTO");
}

// The tap on puzz/3 falls 0.85 seconds into the skip, while the boards are being changed. A
// solution of exactly 12 moves shows that it has not moved a cube of the new board.
TEST_F(Riddles, ASkipBringsTheNextCubesWhateverIsTappedMeanwhile) {
    play(R"(
        tap Level03_ArrowOut
        tap Level03_computing
        wait 202
        tap Level03_Computer/_Unlock
        wait 0.85
        tap puzz/3
        wait 1
        expect text solved in 12 moves.
        expect not reachable Level03_Computer/_Unlock)");
    EXPECT_EQ(solutionOf(cubes()).size(), 12);
}

TEST_F(Riddles, SpheresSlideOnlyAlongLinesAndRestBetweenBoards) {
    openComputerWith({"tre", "due", "zero", "cinque"});
    const SphereBoard& board = game.find<SpheresRiddle>("Level04_Computer/board").board();
    game.tap("sphere4");
    EXPECT_THAT(board.currentConfig(), ElementsAre(0, 2, 1, 4, 3));

    // The pause comes before each tap, so after the last one just 0.6 seconds pass: the solved
    // board is still seen at rest, and the next must come within another 0.5.
    for (const int sphere : solutionOf(board)) {
        game.wait(0.5);
        game.tap(fmt::format("sphere{}", sphere));
    }
    game.wait(0.6);
    EXPECT_LT(distance(game.find("sphere1").toStage().map(Point{}), {380, 230}), 0.01);
    EXPECT_FALSE(game.reaches("sphere1"));
    game.await("sphere1", 0.5);
    EXPECT_THAT(board.currentConfig(), ElementsAre(0, 4, 3, 2, 1));
}

TEST_F(Riddles, EachHexagonBoardHasOneHintAndCountsItsProgress) {
    openComputerWith({"zero", "tre", "nove", "due"});
    const HexBoard& board = game.find<HexagonRiddle>("_hexRiddle").board();
    const auto tile = [](std::size_t cell) { return fmt::format("hexagon{}", cell); };
    // Between two of the directions that stubs may take.
    const auto redsBesideTheMiddles = [&] {
        std::vector<int> reds;
        const Surface& screen = game.screenshot();
        for (std::size_t i = 0; i < board.cells().size(); ++i) {
            const Point point = game.find(tile(i)).toStage().map(Point{10, 0});
            reds.push_back(
                int(screen.row(int(point.y * 2))[std::size_t(point.x * 2)] >> 16 & 0xff));
        }
        return reds;
    };
    const auto firstNotAsMade = [&] {
        return tile(std::size_t(std::ranges::find_if_not(board.cells(), &HexCell::looksAsMade) -
                                board.cells().begin()));
    };
    EXPECT_FALSE(game.showsText("Progress"));
    ASSERT_FALSE(board.isSolved());
    // The hint must raise the red of exactly those tiles that do not fit by more than 50, and take
    // it back within 2.5 seconds. Measuring first allows for tiles that are reddish anyway.
    const std::vector<int> unmarked = redsBesideTheMiddles();
    game.tap("hintButton");
    const std::vector<int> marked = redsBesideTheMiddles();
    int wrong = 0;
    for (std::size_t i = 0; i < board.cells().size(); ++i) {
        EXPECT_EQ(marked[i] > unmarked[i] + 50, !board.fits(i)) << tile(i);
        wrong += !board.fits(i);
    }
    EXPECT_GT(wrong, 0);
    game.wait(2.5);
    EXPECT_EQ(redsBesideTheMiddles(), unmarked);
    EXPECT_FALSE(game.reaches("hintButton"));

    game.tap(firstNotAsMade());
    EXPECT_THAT(game.find<TextField>("progressLabel").text(),
                testing::MatchesRegex("Progress : [0-9]+(\\.[0-9][0-9]?)? %"));
    // Taps the first tile that is not as made until it is, then goes on to the next. The progress
    // text goes when the board is solved, and by then board refers to a new, unsolved one with a
    // hint of its own.
    while (game.showsText("Progress")) {
        game.tap(firstNotAsMade());
    }
    EXPECT_FALSE(board.isSolved());
    EXPECT_TRUE(game.reaches("hintButton"));
}

TEST_F(Riddles, TheMazeIsSteeredToItsExitWithTheWheel) {
    const Point entry = putMazeOnStage().entry();
    play("expect hidden inventarioMC\n tap btnHelp\n expect not reachable mcWheel\n tap mcHelp");

    // Nothing moves in the hub, nor after the thumb is lifted.
    const Point hub = game.await("mcWheel");
    for (const Point way : {Point{1, 0}, {-1, 0}, {0, 1}}) {
        // A press 25 units from the middle is still in the hub, and letting go at 200 units tests
        // that the release itself does not steer.
        run().input().press(hub + way * 25);
        game.wait(0.2);
        run().input().release(hub + way * 200);
        game.wait(0.2);
    }
    EXPECT_EQ(maze().ball(), entry);

    play("solve maze\n expect hidden mcWheel\n expect shown inventarioMC");
}

TEST_F(Riddles, TheMazeCanBeChangedForAnotherOrSkipped) {
    // A copy, since btnNext exchanges the maze on the stage.
    const Maze first = putMazeOnStage();
    game.tap("btnNext");
    EXPECT_NE(std::pair(maze().entry(), maze().exit()), std::pair(first.entry(), first.exit()));
    play("wait 202\n tap _UnlockBTN\n expect hidden mcWheel\n expect shown inventarioMC");
}

} // namespace

} // namespace larkmoor
