/*
 * Plays the Cellarwick episode whole, with and without restarts, and then its delicate moments one
 * by one. Most tests write a save with the flags of a certain point in the story, open the episode
 * on it and run a script of taps. What the player can see or reach, the saved inventory and the
 * recorded sounds then tell whether the step held. Several tests tap at the wrong time on purpose,
 * to show that a running animation or dialog is not disturbed.
 */
#include "CellarwickGame.hpp"
#include "platform/display/Clip.hpp"
#include "playtest/Targets.hpp"

namespace larkmoor {
namespace {

using testing::UnorderedElementsAre;

// Built on GameTest and not on CellarwickGame, whose constructor would start from a save with a
// score.
struct CellarwickFromFirstLaunch : GameTest {};

TEST_F(CellarwickFromFirstLaunch, IsPlayedToTheEndCardWithAllItsCues) {
    // The log of the whole walk is searched, so a single message naming the episode fails the
    // test.
    EXPECT_THAT(logOf([&] { walk("cellarwick"); }), Not(HasSubstr("Cellarwick")));
    for (const char* cue : {"introDrums", "ghostReverieTheme", "iDidNotDoIt", "releaseFromChains",
                            "cartMoving", "wingFlap", "SnakeHiss", "objectFound"}) {
        play(std::string("expect heard Cellarwick/sounds/") + cue);
    }
    play("expect saved Cellarwick_Avanzamenti ACTIVE_ICONS []");
    play("expect not saved Larkmoor_Avanzamenti LEV01_FINE_EPISODIO");
}

struct Cellarwick : CellarwickGame {};

TEST_F(Cellarwick, IsPlayedThroughWithARestartAfterEveryStep) {
    walkWithRestarts("cellarwick");
}

TEST_F(Cellarwick, LeadsANewPlayerFromTheComicToTheChains) {
    // Opened without openWith, which would mark the intro as seen and skip the comic.
    open();
    play(R"(await CUSTOM_introComic
            tap 100 230
            tap comic
            wait 2.1)");
    EXPECT_EQ(game.find("_pezzo1").alpha, 0);
    EXPECT_EQ(game.find("_pezzo2").alpha, 1) << "a tap while the page fades in does not count";
    for (int tap = 0; tap < 7; ++tap) {
        game.tap("comic");
    }
    game.await("PICK_spilla", 2.2);
    EXPECT_EQ(game.find("_fingerPrint").position(), game.find("PICK_spilla").position());
    std::vector<std::string> hotspots;
    // Collects what can be tapped at this moment; names without an underscore are left out, as
    // they belong to no hotspot checked here.
    for (const playtest::Tappable& tappable : playtest::tappables()) {
        if (tappable.name.find('_') != std::string::npos && tappable.name != "helpIcon") {
            hotspots.push_back(tappable.name);
        }
    }
    EXPECT_THAT(hotspots, UnorderedElementsAre("PICK_spilla", "USE_spilla", "CUSTOM_aroundCell"))
        << "in chains he reaches the pin, the chains, and the cell with his eyes";
    // The finger disappears while the dialog is open. Afterwards it moves between the pin in the
    // inventory and the chains, so the two positions below are read one second apart.
    play(R"(expect shown _fingerPrint
            tap PICK_spilla
            expect hidden _fingerPrint
            expect hidden _spillaGlow
            dialog DIALOG_clickArea
            expect shown _fingerPrint)");
    EXPECT_EQ(game.find("_fingerPrint").position(), game.find("INVENTORY_spilla").position());
    game.wait(1);
    EXPECT_EQ(game.find("_fingerPrint").position(), game.find("USE_spilla").position());

    // The restart comes after the chains are opened, so the episode must go on in the room, with
    // neither comic nor pin.
    play("tap INVENTORY_spilla\n tap USE_spilla\n expect hidden _fingerPrint\n restart");
    open();
    play(R"(await GO2ROOM_Door
            expect hidden Totale/spilla
            expect hidden _spillaGlow
            expect hidden CUSTOM_introComic)");
}

TEST_F(Cellarwick, HotspotsThatComeBackAfterARestartHideNothingStillNeeded) {
    // Each row's flags are added directly behind these, which is why those that are not empty
    // start with a comma.
    constexpr auto BREAD_GIVEN = R"("LEV01_CATENE_SCIOLTE": true, "LEV01_PIETRA_LANCIATA": true,
        "LEV01_VIVANDIERE_ENTRATO": true, "LEV01_CIOTOLA_CONSEGNATA": true,
        "LEV01_GUARDIA_CALCIO_HERO_ESCE": true, "LEV01_VIVANDIERE_ESCE": true,
        "LEV01_PANE_DATO_UCCELLO": true)";
    // In the given room, back is the hotspot that a restart could bring back, and needed is the
    // one it would cover.
    struct Case {
        std::string flags;
        std::string room;
        std::string back;
        std::string needed;
    };
    for (const auto& [flags, room, back, needed] : std::vector<Case>{
             {"", "Finestra", "USE_pane", "CUSTOM_guardaRami"},
             {R"(, "LEV01_FRECCIA_SCOCCATA": true, "ACTIVE_ICONS": ["INVENTORY_specchietto"])",
              "Door", "USE_arcofrecciaavvelenata", "USE_specchietto"},
             {R"(, "LEV01_FRECCIA_SCOCCATA": true, "LEV01_CHIAVE_PRESA": true,
                 "ACTIVE_ICONS": ["INVENTORY_ChiaviCella"])",
              "Door", "USE_arcofrecciaavvelenata", "USE_ChiaviCella"}}) {
        SCOPED_TRACE(back + " over " + needed);
        openWith(BREAD_GIVEN + flags);
        // The room's own way back shows that it has been entered; the short wait lets the change
        // of rooms finish.
        play("tap GO2ROOM_" + room + "\n await " + room + "/GO2ROOM_Totale\n wait 0.6");
        play("expect reachable " + needed + "\n expect not reachable " + back);
    }
}

TEST_F(Cellarwick, TheVendorComesInOverTheHurtHero) {
    openWith(R"("LEV01_CATENE_SCIOLTE": true, "LEV01_PIETRA_LANCIATA": true)");
    play(R"(tap CUSTOM_arrivaPortaVivande
            await CUSTOM_vivandiereTalk
            expect shown heroConVivandiere
            expect shown heroSedutoColpito
            expect not reachable GO2ROOM_Door)");
}

TEST_F(Cellarwick, TheMirrorsViewEndsOnlyWithTheMirrorAndLeavesNothingOfItAfloat) {
    openWith(R"("LEV01_CATENE_SCIOLTE": true, "LEV01_SERPENTE_CACCIATO": true)");
    // The tap at 700 60 lands beside the mirror and must change nothing. Only taking the mirror
    // ends the view, and the way back to the room opens again with it.
    play(R"(dismiss DIALOG_clickArea
            tap GO2ROOM_Cage
            tap CUSTOM_gabbiaTotale
            tap CUSTOM_guardaDentroGabbia
            expect shown specchietto
            expect not reachable Cage/GO2ROOM_Totale
            expect not reachable CUSTOM_chiudiSnakeCloseUP
            tap 700 60
            expect shown specchietto
            tap PICK_specchietto
            expect hidden specchietto
            expect hidden cageNoSerpente
            expect reachable Cage/GO2ROOM_Totale)");
}

TEST_F(Cellarwick, TheSkullTurnsAViewForTwoMovesAndWraps) {
    openWith(R"("LEV01_CATENE_SCIOLTE": true)");
    play(R"(dismiss DIALOG_clickArea
            tap GO2ROOM_Cage
            tap CUSTOM_gabbiaTotale
            tap CUSTOM_scheletroCloseUP
            tap CUSTOM_scheletroObjManip
            await anim
            wait 1.5
            expect not reachable CUSTOM_anello)");
    const Clip& skull = game.find<Clip>("anim");
    const int last = skull.totalFrames();
    // The rows build on each other. Moves without a press leave view 1. After the press, the first
    // move to the left wraps to the last view and the second keeps it; the vertical move does not
    // count, so the next one to the left turns to last - 1. After the release nothing turns.
    for (const auto& [moves, view] : std::vector<std::pair<std::string, int>>{
             {"move 400 100\n move 410 100\n move 420 100", 1},
             {"press 420 100\n move 410 100", last},
             {"move 400 100\n move 400 110", last},
             {"move 390 110", last - 1},
             {"release 390 110\n move 380 110\n move 370 110", last - 1}}) {
        play(moves);
        EXPECT_EQ(skull.currentFrame(), view) << moves;
    }
}

TEST_F(Cellarwick, AScaredBirdStaysAwayUntilItIsCalledAgain) {
    openWith(R"("LEV01_CATENE_SCIOLTE": true)");
    play(R"(tap GO2ROOM_Finestra
            tap CUSTOM_sbarreCloseUp
            tap USE_pane
            tap Finestra/GO2ROOM_Totale
            await GO2ROOM_Finestra
            expect hidden uccelloSuFinestra
            tap GO2ROOM_Finestra)");
    // The film was loaded by the first look. With its file gone, the second look works only if the
    // clip was kept.
    assets.remove(
        "Cellarwick/levels/01/Finestra/Anim/Larkmoor3-lev01_Finestra_ANIM_FINESTRACLOSEUP.movie");
    play("tap CUSTOM_sbarreCloseUp");
    EXPECT_GT(game.find("finestraCloseUp/picture1").alpha, 0.9) << "kept, and from its beginning";
    play("tap Finestra/GO2ROOM_Totale\n await GO2ROOM_Finestra\n expect shown uccelloSuFinestra");
}

TEST_F(Cellarwick, NoTapSavesBetweenAnItemsUseAndItsStep) {
    openWith(R"("LEV01_CATENE_SCIOLTE": true, "LEV01_PIETRA_LANCIATA": true,
                "LEV01_VIVANDIERE_ENTRATO": true, "LEV01_CIOTOLA_CONSEGNATA": true,
                "LEV01_GUARDIA_CALCIO_HERO_ESCE": true, "LEV01_SERPENTE_CACCIATO": true,
                "ACTIVE_ICONS": ["INVENTORY_anello"])");
    // The jar's place is noted while it can still be reached; later taps go to this point whatever
    // lies over it.
    const Point jar = game.await("CUSTOM_BarattoloVuotoPick");
    play(R"(tap CUSTOM_vivandiereTalk
            dialog DIALOG_clickArea
            tap INVENTORY_anello
            tap USE_anello)");
    // The jar's dialog would replace the vendor's, and its step save a bar without ring or bread.
    game.waitUntil(
        [&] {
            game.tap(jar);
            return !game.shows("soloVivandiereHeroIdle") && game.shows("Totale");
        },
        "the vendor to leave");
    play(
        R"(expect saved Cellarwick_Avanzamenti ACTIVE_ICONS ["INVENTORY_coltellino","INVENTORY_pane"]
            expect hidden CUSTOM_vivandiereTalk)");
}

TEST_F(Cellarwick, ADoubleTapPlaysAFlipBookOnceAndASavedBoneIsNotOfferedAgain) {
    openWith(R"("LEV01_CATENE_SCIOLTE": true, "ACTIVE_ICONS": ["INVENTORY_femore"])");
    play("tap GO2ROOM_Cage\n await CUSTOM_gabbiaTotale\n expect hidden Cage/femore");
    play("tap Cage/GO2ROOM_Totale\n tap GO2ROOM_Door");
    const Point exit = game.await("Door/GO2ROOM_Totale");
    // The inner tap returns the point it hit, and the outer one taps there again. Going by place
    // and not by name, it works even when the hotspot is already gone.
    game.tap(game.tap("USE_pietra"));
    // Leaving must not work while the flip book plays: the stone's hotspot is checked below and
    // belongs to this room.
    game.tap(exit);
    // A second run of the flip book would bring its dialog again and need more than one tap.
    EXPECT_EQ(game.tapThroughDialog("DIALOG_clickArea"), 1);
    play("wait 5\n expect reachable USE_pietra");
    EXPECT_EQ(timesHeard("inGameMusic"), 1);
}

} // namespace
} // namespace larkmoor
