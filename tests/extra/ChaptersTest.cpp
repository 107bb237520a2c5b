/*
 * Plays the chapters by a written walkthrough, whole or in slices, and restarts the game between
 * slices to see what the saved progress brings back. The step numbers say how far a slice goes.
 * Before its own script a test then plays ENTER, which leads in from the menu and declares the
 * ways that later `go` lines use. Scripts name clips on the stage, while the plain expectations
 * look at what the recording device took down or at typed objects found in the running game.
 */
#include "extra/first/Flags.hpp"
#include "extra/first/cube/TovaniGlimmerbox.hpp"
#include "platform/display/TextField.hpp"
#include "playtest/Script.hpp"
#include "playtest/solvers/MiniGames.hpp"
#include "support/Support.hpp"

namespace larkmoor {
namespace {

// Steps of the walkthrough.
constexpr int COFFEE_GIVEN = 11;
// These numbers are handed to walkSteps and also subtracted from each other, so a step added to
// the walkthrough has to move every number after it.
constexpr int DRAWER_UNLOCKED = 20;
constexpr int PLUNGER_USED = 24;
constexpr int OUT_OF_THE_CELL = 26;
constexpr int LOCKER_OPEN = 27;
constexpr int REMOTE_TAKEN = 31;
constexpr int SECOND_TALK_IN_THE_WORKSHOP = 33;

/// From the games menu into the first room, and the ways that these tests take from there.
constexpr std::string_view ENTER =
    "include " PROJECT_FOLDER "/tests/walkthroughs/chapters-start.txt\n"
    "way wholeCell Scrivania_arrow desk\n"
    "way wholeCell Sbarre_arrow bars\n"
    "way bars Level02_ArrowOut landing\n"
    "way landing Level04_ArrowOut workshop\n";

using Chapters = GameTest;

TEST_F(Chapters, ArePlayedToTheClosingCardWithEveryPuzzleAndMiniGameWon) {
    // Set before the restart, so that the run which walks the chapters begins with this mode.
    device.gameCenter.mode = RecordingGameCenter::Mode::SignsIn;
    game.restart();
    walk("chapters");

    for (const char* sound : {"drawingSound", "popSound", "access_granted", "PowerDown"}) {
        EXPECT_THAT(device.sound.played, Contains(HasSubstr(sound)));
    }
    for (const ProgressFlag id :
         {Flag::LEV01EXTRA01_TAZZACAFFE_DATA, Flag::LEV01EXTRA01_MOKA_FORNELLO,
          Flag::LEV01EXTRA01_NEWSPAPER_BRUTO, Flag::LEV01EXTRA01_MANHOLE_OPEN,
          Flag::LEV01EXTRA01_SLIDEPUZZLE_SOLVED, Flag::LEV01EXTRA01_MATCHESPUZZLE_COMPLETED,
          Flag::LEV02EXTRA01_PUZZLEPERSPECTIVE_COMPLETO, Flag::LEV02EXTRA01_PUZZLEMEMORY_COMPLETO,
          Flag::LEV02EXTRA01_DRAWSQUARES_COMPLETO, Flag::LEV04EXTRA01_SHAPEVERTEXMOVEPUZZLE_SOLVED,
          Flag::LEV04EXTRA01_CASSETTAATTREZZI_PRESO,
          Flag::LEV04EXTRA01_BALLROPEJUMPPUZZLE_RISOLTO}) {
        // Times(1) fails on an achievement that is reported twice as well as on one that is
        // missing.
        EXPECT_THAT(device.gameCenter.achievements, Contains(id.key).Times(1));
    }
    // This flag has a key like the others, but reaching it must not be reported as an achievement.
    EXPECT_THAT(device.gameCenter.achievements,
                Not(Contains(Flag::LEV01EXTRA01_CELLA_BLOCCATA.key)));
    play("tap backGame\n await startGame");
}

TEST_F(Chapters, ArePlayedToTheEndWithTheSkipButtons) {
    const int skips = walkSkipping("chapters", {"track-puzzle", "matchsticks", "cube-puzzle",
                                                "memory", "dots-and-boxes", "vertex-shapes"});
    // The exact count catches a change in the skips even when the walk still reaches its end.
    EXPECT_EQ(skips, 16); // six sums and six patterns
}

TEST_F(Chapters, ArePlayedToTheEndWithARestartAfterEveryStep) {
    walkWithRestarts("chapters");
}

// One thing is taken between two restarts, so each script sees just that change restored.
// Totale_arrow is out of reach while the opened drawer is still full, and it is awaited only once
// both the stick and the cup are gone.
TEST_F(Chapters, TheOpenedDrawerAndTheDoorToolComeBackAfterARestart) {
    walkSteps("chapters", DRAWER_UNLOCKED);
    game.restart();
    play(std::string(ENTER) + R"(
        go desk
        expect not reachable Totale_arrow
        tap bastone_pick)");
    game.restart();
    play(std::string(ENTER) + R"(
        go desk
        expect not reachable bastone_pick
        tap ventosa_pick
        await Totale_arrow)");

    game.restart();
    // Of the four steps from 20 to 24 two were done by hand above, which leaves 24 - 20 - 2 = 2 to
    // walk.
    walkSteps("chapters", PLUNGER_USED - DRAWER_UNLOCKED - 2); // the stick and the cup are taken
    game.restart();
    play(std::string(ENTER) + R"(
        expect not reachable Sbarre_arrow
        tap doortool_pick)");
    // The tool has to be in the inventory after the restart, and `go bars` works only if
    // Sbarre_arrow, out of reach before the tool was taken, can be tapped now.
    game.restart();
    play(std::string(ENTER) + R"(
        expect has doortool
        go bars)");
}

TEST_F(Chapters, TheLensStillComesIfTheGameEndsDuringTheTalkThatGivesIt) {
    walkSteps("chapters", SECOND_TALK_IN_THE_WORKSHOP);
    game.restart();
    // Awaiting _clickArea stops the script in mid-talk: the flag of the third talk is set, but the
    // lens has not been given. The next run must therefore offer the talk again in spite of the
    // flag.
    play(std::string(ENTER) + R"(
        go workshop
        tap carceratoInLev04Extra_custom
        await _clickArea
        expect flag PRISONERLEVELXTRADIALOG_THIRD)");
    game.restart();
    play(std::string(ENTER) + R"(
        go workshop
        expect not has magnifyinglens
        tap carceratoInLev04Extra_custom
        dialog
        expect has magnifyinglens)");
    game.restart();
    // With the lens in hand a tap on the prisoner starts no talk. The wait gives a wrong one time
    // to show up before its absence is checked; using the lens on him then starts the last talk,
    // which takes it away.
    play(std::string(ENTER) + R"(
        go workshop
        tap carceratoInLev04Extra_custom
        wait 2
        expect not shown _clickArea
        tap caselle/magnifyinglens
        tap magnifyinglens_use
        dialog
        expect not has magnifyinglens)");
}

// The puzzle is shut unsolved twice and he can still be tapped; solving it brings the arrow to the
// desk and ends the asking.
TEST_F(Chapters, TheOldHandCanBeAskedForHisPuzzleAgainUntilItIsSolved) {
    walkSteps("chapters", COFFEE_GIVEN);
    game.restart();
    play(std::string(ENTER) + R"(
        tap carcerato02guarda_move
        tap _closeBtn
        expect shown carcerato02guarda
        tap carcerato02guarda_move
        tap _closeBtn
        expect reachable carcerato02guarda_move
        tap carcerato02guarda_move
        solve matchsticks
        await Scrivania_arrow
        expect not reachable carcerato02guarda_move)");
}

TEST_F(Chapters, ThePuzzleWindowsCloseAndOpenAgainAsTheyWereLeft) {
    // Shuts a window, checks that the inventory is back at x = 0, and opens the window again. The
    // wait is needed because the position is read just once.
    const auto closeAndReopen = [this](const std::string& window, const std::string& opener) {
        play("tap " + window + "/_Close\n wait 1");
        EXPECT_EQ(game.find("inventarioMC").position().x, 0) << window;
        play("tap " + opener);
    };
    walkSteps("chapters", LOCKER_OPEN);
    game.restart();
    play(std::string(ENTER) + "go landing\n tap Level02_computing\n await _cubePuzzle/pauseButton");
    // This reference is used again after the window was shut, and nodes are compared by address.
    // Both work only while the window keeps the same puzzle instead of building a new one.
    const auto& cube = game.find<TovaniGlimmerbox>("_cubePuzzle");
    game.waitUntil([this] { return !game.shows("stageCard"); }, "the stage's name");
    playtest::rollCube(game,
                       playtest::rollsBetween(cube.player().node(), cube.surfaces().goal())[0]);
    const auto* rolledTo = &cube.player().node();
    closeAndReopen("Level02_Computer", "Level02_computing");
    EXPECT_EQ(&cube.player().node(), rolledTo);
    play(R"(
        solve cube-puzzle
        tap Level02_riddle
        await PuzzleFlipCards)");
    closeAndReopen("Level02_Puzzle", "Level02_riddle");
    play("solve memory");

    game.restart();
    // The cube and the memory puzzle were solved by hand, so 31 - 27 - 2 = 2 steps remain.
    walkSteps("chapters", REMOTE_TAKEN - LOCKER_OPEN - 2);
    game.restart();
    play(std::string(ENTER) + R"(
        go landing
        tap Level04_computing
        tap otto
        tap zero
        tap sei
        tap uno
        await VertexShapeMovePuzzle_Lev01)");
    closeAndReopen("Level04_Computer", "Level04_computing");
    play("expect reachable VertexShapeMovePuzzle_Lev01\n expect not reachable otto");
}

TEST_F(Chapters, TheLockerTakesFiveZeroSixThreeInBlocksOfFour) {
    walkSteps("chapters", OUT_OF_THE_CELL);
    game.restart();
    const auto typed = [this] { return game.find<TextField>("inputCode").text(); };
    play(std::string(ENTER) + R"(
        go landing
        tap Level02_code
        tap uno
        tap cinque
        tap zero
        tap sei
        tap tre
        wait 1)");
    // 1506 fills a block and is wrong, so the 3 begins a new one. 5063 was typed in a row, yet it
    // straddles two blocks and does not count.
    EXPECT_EQ(typed(), "3");
    play(R"(
        tap erase
        tap uno
        tap cinque
        tap zero
        tap sei
        tap _CloseBTN
        expect not reachable Level02_keyCode
        expect not saved Larkmoor_Avanzamenti LEV02EXTRA01_ARMADIETTO_APERTO
        tap Level02_code)");
    // Closing the lock keeps the digits. The full block 1506 is still there, and the next digit
    // starts afresh.
    EXPECT_EQ(typed(), "1506");
    play(R"(
        tap cinque
        tap zero
        tap sei
        tap tre
        tap uno
        wait 0.4
        expect not heard access_granted)");
    // Once the right block is in, the extra 1 changes nothing. The lock answers after a short
    // delay, caught between the check at 0.4 and the one 0.2 later.
    EXPECT_EQ(typed(), "5063");
    play(R"(
        wait 0.2
        expect heard access_granted
        expect saved Larkmoor_Avanzamenti LEV02EXTRA01_ARMADIETTO_APERTO
        expect not shown Level02_keyCode
        tap Level02_computing)");
    EXPECT_EQ(typed(), "");
}

} // namespace
} // namespace larkmoor
