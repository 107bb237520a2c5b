/*
 * Plays the rooms and puzzles of the extra chapters, above all the ways to lose: a crash on the
 * track, a wrong memory card, a lost board of dots. Most tests walk the walkthrough up to a given
 * step, restart, and enter again from the save, so that they also check what was kept. Scripts
 * handle the rooms, while the puzzles are played by code that reads the live board.
 */
#include "extra/first/dots/PuzzleDrawingSquares.hpp"
#include "extra/first/track/SlidePuzzle.hpp"
#include "playtest/solvers/ChapterPuzzles.hpp"
#include "support/Support.hpp"

#include <algorithm>

namespace larkmoor {
namespace {

using Line = DotsBoard::Line;

// Steps of the walkthrough.
constexpr int MANHOLE_OPEN = 17;
// These are counts of steps to walk, so a step added or removed earlier in the walkthrough shifts
// them. Stopping at 28 leaves the memory puzzle unsolved, and the step after it wins it.
constexpr int CUBE_SOLVED = 28;
constexpr int MEMORY_SOLVED = 29;

/// What a script needs to know of the extra chapters, which each `play` is told again.
constexpr std::string_view GO_ON = "story Larkmoor_Avanzamenti ACTIVE_ICONS_EXTRA\n"
                                   "dismiss _clickArea progressWindow/_close\n"
                                   "way wholeCell Brandina_arrow cot\n"
                                   "way wholeCell Corner_arrow corner\n"
                                   "way wholeCell Sbarre_arrow bars\n"
                                   "way cot Totale_arrow wholeCell\n"
                                   "way corner Totale_arrow wholeCell\n"
                                   "way bars Totale_arrow wholeCell\n"
                                   "way bars Level02_ArrowOut landing\n"
                                   "way landing Bed_arrow gamblersCell\n"
                                   "way gamblersCell Totale_arrow landing\n";

/// From the games menu into the first room.
const std::string ENTER =
    "include " PROJECT_FOLDER "/tests/walkthroughs/chapters-start.txt\n" + std::string(GO_ON);

/// The worst line there is: one that closes nothing and hands a box over, if there is one.
Line worstLine(const DotsBoard& board) {
    // The fallbacks, for when no line gives a box away: a line that does no harm, and last of all
    // one that closes a box for the player.
    std::optional<Line> harmless;
    std::optional<Line> closing;
    for (const DotsBoard::Box box : board.boxes()) {
        for (const Line line : DotsBoard::sidesOf(box)) {
            if (board.isDrawn(line)) {
                continue;
            }
            const auto beside = DotsBoard::boxesBeside(line);
            // A box with three sides drawn is closed by this line. This is asked first because a
            // line can close one box and leave its neighbour with three sides; such a line counts
            // as closing.
            if (std::ranges::any_of(beside, [&](auto b) { return board.sidesDrawn(b) == 3; })) {
                closing = line;
            } else if (board.givesAway(line)) {
                return line;
            } else {
                harmless = line;
            }
        }
    }
    // Needs a board that is not full: with no free line both are empty, and `*closing` would be
    // undefined. The caller's loop sees to that.
    return harmless ? *harmless : *closing;
}

using ChaptersRooms = GameTest;

TEST_F(ChaptersRooms, AreFoundAsTheyWereLeftAfterAVisitToTheStartMenu) {
    game.restart();
    // The item picked up before the visit to the start menu must still be in its place, and a
    // second one must join it.
    play(ENTER + R"(
        tap spazzolino_pick
        go bars
        tap gearIcon
        tap _mainMenu
        tap _reloadedBTN
        await doorlockedDialog_custom
        expect not reachable startGame
        expect reachable caselle/spazzolino
        go corner
        tap newspaper_pick
        expect reachable caselle/newspaper
        expect has newspaper)");
}

TEST_F(ChaptersRooms, TheAlarmGuardsTheLockUntilATrackPuzzleIsWonAndALostOneCanBeTriedAgain) {
    walkSteps("chapters", MANHOLE_OPEN);
    game.restart();
    play(ENTER + R"(
        go bars
        tap doorlockedDialog_custom
        await _clickArea)");
    EXPECT_TRUE(game.showsText("wired to an alarm"));
    play(std::string(GO_ON) + R"(
        dialog
        go cot
        tap startSlidePuzzle_custom
        await _slidePuzzle)");

    const auto& puzzle = game.find<SlidePuzzle>("_slidePuzzle");
    const Point onBoard = puzzle.boundsOnStage().centre();
    // Starts the run. Nothing steers it afterwards, so it is bound to crash.
    game.tap(onBoard);
    game.waitUntil([&] { return puzzle.board().state() == track::TrackBoard::State::Crashed; },
                   "a crash", 200);
    game.wait(1);
    // The same tap on a crashed board ends the attempt. The puzzle closes without flag or sound
    // and can be opened again.
    game.tap(onBoard);
    play(std::string(GO_ON) + R"(
        wait 1
        expect not shown _slidePuzzle
        expect not flag LEV01EXTRA01_SLIDEPUZZLE_SOLVED
        expect not heard PowerDown
        tap startSlidePuzzle_custom
        solve track-puzzle
        wait 1
        expect flag LEV01EXTRA01_SLIDEPUZZLE_SOLVED
        expect heard PowerDown
        expect not reachable startSlidePuzzle_custom
        tap inventarioMC/left
        go bars
        expect not reachable doorlockedDialog_custom)");
}

TEST_F(ChaptersRooms, AMemoryMissEmptiesTheBarAndOnlyTenRoundsInARowOpenTheCell) {
    walkSteps("chapters", CUBE_SOLVED);
    game.restart();
    play(ENTER + "go landing\n tap Level02_riddle");
    const DisplayObject& bar = game.find("Level02_Puzzle/_avanzamento");
    const auto winRounds = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            for (const std::string& card : playtest::watchMemoryCards(game)) {
                game.tap("PuzzleFlipCards/" + card);
            }
            game.wait(1.5); // the last card is judged, and the bar has grown
        }
    };

    winRounds(3);
    // A round adds a tenth to the bar.
    EXPECT_NEAR(bar.scaleX, 0.3, 1e-9);
    const std::vector<std::string> toFind = playtest::watchMemoryCards(game);
    // The 16 names of the cards, without j and k. The first one that is not among those to find is
    // a certain miss, and a single miss is enough.
    for (const char name : std::string_view("abcdefghilmnopqr")) {
        if (std::ranges::find(toFind, std::string(1, name)) == toFind.end()) {
            game.tap("PuzzleFlipCards/" + std::string(1, name));
            break;
        }
    }
    game.wait(1.5);
    EXPECT_EQ(bar.scaleX, 0);

    // Together with the three before the miss these are twelve rounds won, but just nine in a row,
    // so the cell must stay shut. The next one is the tenth.
    winRounds(9);
    EXPECT_NEAR(bar.scaleX, 0.9, 1e-9);
    play(std::string(GO_ON) + R"(
        expect not flag LEV02EXTRA01_PUZZLEMEMORY_COMPLETO
        expect not reachable Bed_arrow)");
    winRounds(1);
    play(std::string(GO_ON) + R"(
        expect flag LEV02EXTRA01_PUZZLEMEMORY_COMPLETO
        expect heard PowerDown
        expect not shown Level02_Puzzle
        tap Bed_arrow)");
}

TEST_F(ChaptersRooms, ABoardLostAtDotsOnlyGivesItsDialogAndOnlyAWinIsChalkedOnHisWall) {
    walkSteps("chapters", MEMORY_SOLVED);
    game.restart();
    // Three taps on height and two on width bring the sheet to 4 by 4, which the assertions below
    // confirm before the play relies on it.
    play(ENTER + R"(
        go gamblersCell
        tap carceratoLev2Extra_custom
        dialog
        tap _ricarica
        tap decreaseHeightBtn
        tap decreaseHeightBtn
        tap decreaseHeightBtn
        tap decreaseWidthBtn
        tap decreaseWidthBtn
        tap startGameBtn)");

    const DotsSheet& sheet = game.find<PuzzleDrawingSquares>("puzzleGame").sheet();
    const DotsBoard& board = sheet.board();
    ASSERT_EQ(board.height(), 4);
    ASSERT_EQ(board.width(), 4);
    while (!board.isFull()) {
        // Half a cell along the wall in its own coordinates is its middle, which is then mapped to
        // the stage, so the tap hits this line and not one that meets it at a corner.
        game.tap(sheet.wall(worstLine(board)).toStage().matrix.map(Point{DotsSheet::CELL / 2, 0}));
        // The inmate's answer takes time. A full board ends the wait as well, since no turn of the
        // player may follow it.
        game.waitUntil([&] { return sheet.playerTurn() || board.isFull(); }, "the inmate", 300);
    }
    ASSERT_LT(board.score(DotsBoard::Side::Player), board.score(DotsBoard::Side::Inmate));
    play("await _clickArea");
    EXPECT_TRUE(game.showsText("Too easy"));
    // The second frame is the wall with the mark on it. The clip is looked up at each call, so
    // this can be asked again after a restart.
    const auto chalked = [&] { return game.find<Clip>("chalkTally").currentFrame() == 2; };
    play(std::string(GO_ON) + R"(
        dialog
        expect text Computer Wins
        expect not flag LEV02EXTRA01_DRAWSQUARES_COMPLETO)");
    EXPECT_FALSE(chalked());
    // A lost sheet is still there on coming back, result and all, until _ricarica clears it for a
    // new game.
    play(std::string(GO_ON) + R"(
        tap _chiudi
        tap carceratoLev2Extra_custom
        dialog
        expect text Computer Wins
        tap _ricarica
        tap startGameBtn
        solve dots-and-boxes
        dialog
        expect flag LEV02EXTRA01_DRAWSQUARES_COMPLETO
        expect not reachable carceratoLev2Extra_custom
        expect not shown _puzzleDrawSquares)");
    EXPECT_TRUE(chalked());
    // After a restart the mark can come from the save alone.
    game.restart();
    play(ENTER + "go gamblersCell");
    EXPECT_TRUE(chalked());
}

} // namespace
} // namespace larkmoor
