/*
 * Walks the rooms behind the first corridor from hand-written saves, checking how doors, items and
 * remarks depend on what was done before. The fixture joins a common save with a test's own
 * entries, starts the game from it and walks to the corridor; a restart then shows which changes
 * were saved and which are set back. Sounds are checked against a list that the heard command
 * empties.
 */
#include "support/Support.hpp"

namespace larkmoor {

namespace {

/// Out of the cell, with the first corridor done.
constexpr std::string_view CORRIDOR_DONE = R"(
    "LEV01_GUARDIA_CHIAMATA": true, "LEV01_GUARDIA_COLPITA": true,
    "LEV01_SMARTPHONE_TROVATO": true, "LEV02_ARMADIETTO_APERTO": true, "LEVA": true,
    "LEV02_TOMBINO_APERTO": true, "LEV02_CABLE_RIDDLDE_COMPLETATO": true,
    "LEV02_COMP_RIDDLE_RISOLTO": true, "LEV02_SGABUZZINO_APERTO": true)";

struct BackRooms : GameTest {
    /// Starts again from this save, and walks from the cell to the first corridor.
    void startFrom(const std::string& more) {
        // The text in more is pasted in behind the last common entry, so it has to be empty or
        // begin with a comma.
        restartWith("{" + std::string(CORRIDOR_DONE) + more + "}");
        walkToCorridor();
    }
    /// Kills the game, and walks there again.
    void again() {
        game.restart();
        walkToCorridor();
    }
    // Waiting for the arrow makes sure the corridor has come up before a test's own commands run.
    void walkToCorridor() {
        walk("start");
        play("tap Level01/Level02_ArrowOut\n await Level04_ArrowOut");
    }
    int frameOf(const std::string& target) const { return game.find<Clip>(target).currentFrame(); }
};

TEST_F(BackRooms, TheBasementOpensTheTrapDoorOnlyOnceTheCameraIsBlindInEitherOrder) {
    startFrom(R"(, "ACTIVE_ICONS": ["SmartTape"])");
    // Trap door first: solving the cubes shows portello, yet the way on stays hidden, also after
    // leaving and coming back, until SmartTape is used.
    play(R"(
        tap Level03_ArrowOut
        tap scala_move
        expect heard LadderSound
        tap Level03_computing
        solve cubes
        expect shown portello
        expect hidden Level03frame02_ArrowOut
        tap Level02_ArrowOut
        tap Level03_ArrowOut
        await SmartTape_use
        expect hidden Level03_computing
        expect hidden Level03frame02_ArrowOut
        tap caselle/SmartTape
        tap SmartTape_use
        expect heard CassetteTape)");
    // The clip is still on its first frame right after the tap and on its second a little later;
    // after a restart it must be on the second without another tap.
    EXPECT_EQ(frameOf("Level03/SmartTape"), 1);
    play("await Level03frame02_ArrowOut\n wait 1");
    EXPECT_EQ(frameOf("Level03/SmartTape"), 2);

    again();
    play("tap Level03_ArrowOut\n await Level03frame02_ArrowOut\n expect shown portello");
    EXPECT_EQ(frameOf("Level03/SmartTape"), 2);

    // The other way round: the tape on the camera shows the way only once the trap door is open.
    startFrom(R"(, "LEV03_SCALA_MOSSA": true, "ACTIVE_ICONS": ["SmartTape"])");
    play(R"(
        tap Level03_ArrowOut
        tap caselle/SmartTape
        tap SmartTape_use
        wait 1.5
        expect saved Larkmoor_Avanzamenti LEV03_CAMERA_WRAPPATA
        expect hidden Level03frame02_ArrowOut)");
    // The saved tape alone must not open the way in a new run either; the cubes are still to be
    // solved.
    again();
    play(R"(
        tap Level03_ArrowOut
        tap Level03_computing
        expect hidden Level03frame02_ArrowOut
        solve cubes
        await Level03frame02_ArrowOut)");
}

TEST_F(BackRooms, TheWashroomTalksOfItsTallyMarksAndNotOfItsGrabRail) {
    startFrom("");
    // A tap on the grab rail, then one on the tally marks above it.
    play(R"(
        tap Level02frame02_ArrowOut
        await lavandino_info
        tap 336 182
        wait 0.5
        expect not text that makes me think I did not behave well
        tap 337 136
        wait 0.5
        expect text that makes me think I did not behave well)");
}

TEST_F(BackRooms, TheLastDoorIsOpenedAnewAfterARestartButTheWeldedLockStaysOpen) {
    startFrom(R"(, "LEV03_SCALA_MOSSA": true, "LEV03_CAMERA_WRAPPATA": true,
                  "LEV03_PORTELLONE_APERTO": true, "SALDATORE": true,
                  "ACTIVE_ICONS": ["SaldaGas"])");
    // SaldaGas_use is tapped once before the item is chosen, which must not open the way on.
    play(R"(
        tap Level03_ArrowOut
        tap Level03frame02_ArrowOut
        tap SaldaGas_use
        expect hidden Level03frame03_ArrowOut
        tap caselle/SaldaGas
        tap SaldaGas_use
        expect heard WeldingTorch
        expect saved Larkmoor_Avanzamenti LEV03_PORTA_SBLOCCATA
        tap Level03frame03_ArrowOut
        tap Level03_riddle
        solve cables
        await game_over
        expect shown porta_game_over
        expect heard RustyDoor)");

    // The welded lock is in the save, so the way to the third frame is there at once. The last
    // door is closed again, so Level03_riddle is offered anew and game_over is out of reach.
    again();
    play(R"(
        tap Level03_ArrowOut
        tap Level03frame02_ArrowOut
        await Level03frame03_ArrowOut
        expect shown serratura
        tap Level03frame03_ArrowOut
        await Level03_riddle
        expect hidden porta_game_over
        expect not reachable game_over)");
}

/// On the screen, in pixels: the front of the box that the batteries stand in.
constexpr Rect SPARES_FRONT{668, 592, 152, 108};

/// Both cells of the second corridor open.
constexpr std::string_view CELLS_OPEN = R"(, "LEV05_MOSTRA_CARTA": true, "LEV05_CELLA_APERTA": true,
    "LEV04_RADIO_USATA": true, "LEV04_CELLA_APERTA": true)";

TEST_F(BackRooms, TheDrawerKeepsItsScrewdriverUntilItIsTakenAndThenOpensOnNothing) {
    startFrom(std::string(CELLS_OPEN) + R"(, "ACTIVE_ICONS": [])");
    // The room is left with the drawer open and the screwdriver in it, and both must still be
    // there on the next visit.
    play(R"(
        tap Level04_ArrowOut
        tap BatterRadio_use
        expect text I do not think he can be of further help
        expect hidden Level04_actor_alt
        tap Level04frame02_ArrowOut
        tap cassetto_move
        expect heard OpenDrawer
        tap Level04_ArrowOut
        tap Level04frame02_ArrowOut
        await cacciavite_pick
        expect shown cassetto
        tap cacciavite_pick
        await Level04_ArrowOut
        expect text a screwdriver!
        expect saved Larkmoor_Avanzamenti CACCIAVITE)");

    again();
    // The drawer starts closed again though the screwdriver is gone. The bare heard clears earlier
    // sounds, so the last line tells that this opening is silent.
    play(R"(
        tap Level04_ArrowOut
        tap Level04frame02_ArrowOut
        await cassetto_move
        heard
        tap cassetto_move
        expect shown cassetto
        expect hidden Level04frame02/cacciavite
        expect not reachable cacciavite_pick
        expect not heard OpenDrawer)");
}

TEST_F(BackRooms, FiveBoxesHideTheBatteriesAndThePrisonerIsDoneOnceHisCellIsOpen) {
    startFrom(std::string(CELLS_OPEN) + R"(, "ACTIVE_ICONS": [])");
    play(R"(
        tap Level04_ArrowOut
        tap Level05_ArrowOut
        await Level05frame02_ArrowOut
        expect shown cella_move
        expect hidden Prisoner_paper
        expect not reachable paper_custom
        expect not reachable cartaigienica_use
        tap Level05frame02_ArrowOut)");
    // Four boxes give a cardboard sound each and no batteries. Clearing the list first ties each
    // sound to its own tap.
    for (int box = 1; box <= 4; ++box) {
        play(R"(
            heard
            tap cartoni_animazione
            expect heard CardboardSound
            expect not saved Larkmoor_Avanzamenti BATTERIE)");
    }
    play("wait 1");
    // Cloned to outlast the next screenshot, and taken after a second's wait for the fourth box to
    // settle. SPARES_FRONT is in pixels, two to a stage unit, so its left edge at 668 is 334 on
    // the stage.
    const Surface lastBox = game.screenshot().clone();
    play(R"(
        heard
        tap cartoni_animazione
        expect not heard CardboardSound
        expect saved Larkmoor_Avanzamenti ACTIVE_ICONS ["batterie"]
        await Level05_ArrowOut
        expect text a fully charged battery!
        expect not reachable cartoni_animazione
        wait 2)");
    // The batteries are taken out of the box of spares, which stays: its front is as it was.
    EXPECT_LT(difference(lastBox, game.screenshot(), SPARES_FRONT), 2);

    // With the batteries already taken in the save, the boxes must be gone after a restart.
    again();
    play(R"(
        tap Level04_ArrowOut
        tap Level05_ArrowOut
        tap Level05frame02_ArrowOut
        await Level05_ArrowOut
        expect hidden cartoni_anim
        expect not reachable cartoni_animazione)");
}

} // namespace

} // namespace larkmoor
