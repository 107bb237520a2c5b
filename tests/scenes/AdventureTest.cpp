/*
 * Plays the whole adventure from a written walkthrough, then checks the corridors' order of events
 * scene by scene. Complete runs vary the boards' seed, skip the riddles or restart after each
 * step; the others begin part of the way through and go on with their own commands. Progress is
 * judged by the save, the sounds heard and what is shown or reachable. An item is first tapped in
 * caselle and then applied by tapping a spot whose name ends in _use.
 */
#include "playtest/Script.hpp"
#include "support/Support.hpp"

namespace larkmoor {

namespace {

// Steps of the walkthrough.
constexpr int OUT_OF_THE_CELL = 9;
// These numbers count steps from the beginning, so a step added or removed earlier in the
// walkthrough shifts them.
constexpr int SIDE_CELLS_OPEN = 14;
constexpr int BATTERIES_IN_THE_RADIO = 20;

using Adventure = GameTest;

TEST_F(Adventure, IsPlayedToTheEndWithEverySoundAndAchievement) {
    // The mode has to be set before the restart, so that the game finds it when it starts anew.
    device.gameCenter.mode = RecordingGameCenter::Mode::SignsIn;
    game.restart();
    walk("adventure");

    for (const char* sound : {"ManholeCover", "PowerDown", "ComputerOK", "JailDoor", "PaperSound",
                              "CardboardSound", "TearingPaper", "OpenDrawer", "LadderSound",
                              "CassetteTape", "RustyDoor", "WeldingTorch"}) {
        EXPECT_THAT(device.sound.played, Contains(HasSubstr(sound)));
    }
    for (const char* id : {"cable_Riddle_Completed", "computer_Cube_Riddle_Completed",
                           "hexagon_Riddle_Solved", "sphere_Riddle_Solved", "basement_TrapDoor",
                           "basement_Lock_Unlocked", "game_Original_Completed"}) {
        // Exactly once: an achievement reported twice fails as much as one left out.
        EXPECT_THAT(device.gameCenter.achievements, Contains(id).Times(1));
    }
    play(R"(expect saved Larkmoor_Avanzamenti ACTIVE_ICONS ["poster"])");
}

TEST(AdventureWithOtherBoards, IsPlayedToTheEnd) {
    // Every seed gets a folder of its own, so no progress carries over. The folder is declared
    // before the game and so outlives it.
    for (const std::uint64_t seed : {2U, 3U, 4U}) {
        const TempFolder data;
        playtest::Playtest game({.dataFolder = data.path(), .seed = seed});
        playtest::Script(game).play(PROJECT_FOLDER "/tests/walkthroughs/adventure.txt");
    }
}

TEST_F(Adventure, IsPlayedToTheEndWithTheSkipButtons) {
    // Seven is two for the cables in the corridor and at the last door, one for the corridor's
    // cubes, two for the basement's, and one each for spheres and hexagons.
    const int skips = walkSkipping("adventure", {"cables", "cubes", "spheres", "hexagons"});
    EXPECT_EQ(skips, 7); // the basement's cubes take two
}

TEST_F(Adventure, IsPlayedToTheEndWithARestartAfterEveryStep) {
    walkWithRestarts("adventure");
}

TEST_F(Adventure, TheCorridorGivesNothingAwayEarlyAndTakesItsRiddlesInEitherOrder) {
    walkSteps("adventure", OUT_OF_THE_CELL);
    // The cubes are solved before the cables here, the reverse of the next test. With the cubes
    // alone done the way on stays hidden; it opens once the cables are solved too.
    play(R"(
        tap Level02_ArrowOut
        tap leva_use
        expect text I need something to open this manhole
        expect not reachable Level02_riddle
        expect not reachable Level02_computing
        expect not reachable leva_pick
        tap Level02_code
        tap uno
        tap due
        tap uno
        tap due
        tap Level02_computing
        solve cubes
        tap leva_pick
        tap caselle/leva
        expect hidden Level02frame02_ArrowOut
        tap leva_use
        tap Level02_riddle
        solve cables
        await Level02frame02_ArrowOut
        expect not shown _redGlow
        expect hidden Level03_ArrowOut)");
}

TEST_F(Adventure, TheCorridorsKeypadTakesItsCodesInTurnAndItsCameraTellsHowFarThePlayerIs) {
    walkSteps("adventure", OUT_OF_THE_CELL);
    // The code sei, sei, quattro, tre is refused until uno, due, uno, due has been taken, and that
    // one is refused the second time. After a refusal the next code is typed once directly and
    // once after erase, and both must work. The camera's remark changes after the cables and again
    // after the cubes.
    play(R"(
        tap Level02_ArrowOut
        tap camera_info
        wait 6.5
        expect text the prison is guarded by cameras
        wait 0.5
        expect not text the prison is guarded by cameras
        tap Level02_code
        tap sei
        tap sei
        tap quattro
        tap tre
        wait 1
        expect shown Level02_keyCode
        expect not saved Larkmoor_Avanzamenti LEV02_SGABUZZINO_APERTO
        tap uno
        tap due
        tap uno
        tap due
        wait 1
        expect hidden Level02_keyCode
        expect saved Larkmoor_Avanzamenti LEV02_ARMADIETTO_APERTO
        tap armadietto/Level02_code
        tap uno
        tap due
        tap uno
        tap due
        wait 1
        expect shown Level02_keyCode
        tap erase
        tap sei
        tap sei
        tap quattro
        tap tre
        wait 1
        expect hidden Level02_keyCode
        expect saved Larkmoor_Avanzamenti LEV02_SGABUZZINO_APERTO
        tap leva_pick
        tap caselle/leva
        tap leva_use
        tap Level02_riddle
        solve cables
        tap camera_info
        expect text the door is locked
        tap Level02_computing
        solve cubes
        tap camera_info
        expect text ok, now I think I can get in)");
}

TEST_F(Adventure, TheSideCellsKeepTheirItemsUntilTheyAreEarned) {
    walkSteps("adventure", SIDE_CELLS_OPEN);
    // An attempt without the right item must answer with a sound and give nothing; the radio can
    // be taken once asciugamano has been used.
    play(R"(
        tap Level02frame02_ArrowOut
        tap cacciavite_use
        expect heard ColpoSordo
        expect not reachable bombola_pick
        tap Level02frame03_ArrowOut
        tap radio_pick_alt
        expect heard HeySound
        expect shown Level02_actor_alt
        expect not saved Larkmoor_Avanzamenti RADIO
        tap caselle/asciugamano
        tap asciugamano_use
        tap radio_pick_alt
        expect saved Larkmoor_Avanzamenti RADIO
        expect hidden radio_pick_alt)");
}

struct SecondCorridor : GameTest {
    // The restart keeps the save, so a cell opened earlier is still open on a new entry.
    void enter() {
        game.restart();
        walk("start");
        play("tap Level02_ArrowOut\n tap Level04_ArrowOut\n await Level05_ArrowOut");
    }
    void openSpheres() { openWith("tap tre\n tap due\n tap zero\n tap cinque"); }
    void openHexagons() { openWith("tap zero\n tap tre\n tap nove\n tap due"); }
    void openWith(const std::string& keys) {
        play("tap Level04_code\n" + keys + "\n tap Level04_computing");
    }
    /// To the third block and back.
    void comeBack() {
        play("tap Level05_ArrowOut\n tap Level04_ArrowOut\n await Level05_ArrowOut");
    }
};

TEST_F(SecondCorridor, TakesACodeAVisitUntilBothCellsAreOpenAndShowsOneRiddleAtATime) {
    walkSteps("adventure", OUT_OF_THE_CELL);
    enter();
    openSpheres();
    play("tap sphere1\n tap Level04_Computer/_Close\n expect hidden Level04_code");
    // Closing a riddle does not bring the keypad back, so the player has to leave and return
    // before typing another code.
    comeBack();
    openHexagons();
    play("expect not shown sphere1\n tap Level04_Computer/_Close");
    comeBack();
    openSpheres();
    play(R"(
        expect not shown hexagon0
        solve spheres
        await Level04frame02_ArrowOut)");
    // No visit elsewhere comes between: with the other cell still closed, the keypad can be used
    // again after the spheres are solved.
    openSpheres();
    play("expect reachable sphere1");

    enter();
    openHexagons();
    play(R"(
        solve hexagons
        expect hidden Level04_code
        tap Level05_ArrowOut
        await Level05frame02_ArrowOut)");
}

TEST_F(SecondCorridor, PutsItsKeypadAwayOnceACodeIsTakenUntilThePlayerComesBack) {
    walkSteps("adventure", OUT_OF_THE_CELL);
    enter();
    openHexagons();
    play(R"(
        tap Level04_Computer/_Close
        expect hidden Level04_code
        tap Level04_computing
        solve hexagons
        expect hidden Level04_code)");
    comeBack();
    play("expect shown Level04_code");
}

TEST_F(SecondCorridor, ThePrisonerTearsHisNoteAndNoScrapOfItCanBeLost) {
    walkSteps("adventure", BATTERIES_IN_THE_RADIO);
    enter();
    // The note must still be hidden 7.6 seconds after the radio is used, and be there to tap 0.3
    // seconds later.
    play(R"(
        tap BatterRadio_use
        expect heard NoSOUND
        expect shown Level04_actor_alt
        tap caselle/BatterRadio
        tap BatterRadio_use
        wait 7.6
        expect hidden paper_look
        wait 0.3
        tap paper_look)");

    // Let go off the stage, over an item, and over the gear.
    for (const Point drop : {Point{-300, 600}, game.await("caselle/poster"), {35, 35}}) {
        // After each drop the pointer is moved away: a scrap still held would follow it, and one
        // dropped out of reach would fail the reachable check.
        game.drag("medio_centro", drop);
        const Point left = game.find("medio_centro").position();
        play("move 400 100\n expect reachable medio_centro");
        EXPECT_EQ(game.find("medio_centro").position(), left);
    }

    // The code takes the note off the floor, but the board of its scraps is still to be had there.
    play(R"(
        tap _puzzleFoglietti/close
        tap Level04_code
        tap tre
        tap due
        tap zero
        tap cinque
        wait 1
        expect hidden paper
        expect shown paper_look
        tap paper_look
        expect shown _puzzleFoglietti)");
}

} // namespace

} // namespace larkmoor
