/*
 * Checks what works beneath an episode's story, with Cellarwick as the subject: leaving and coming
 * back, help, files that fail to load, the item bar and the dialogs. The tests reach a scene
 * through a save and then act at awkward moments, such as during a load, in mid-air or half-way
 * through a slide. Those about dialogs call the dialog object directly with a callback of their
 * own, so that timing and closing can be measured apart from the story.
 */
#include "CellarwickGame.hpp"
#include "episodes/Main.hpp"
#include "extra/Cellarwick/Tables.hpp"
#include "platform/display/TextField.hpp"
#include "playtest/Targets.hpp"

#include <set>

namespace larkmoor {
namespace {

// A bare JSON member without braces, in the form openWith takes.
constexpr auto UNCHAINED = R"("LEV01_CATENE_SCIOLTE": true)";

struct EpisodeEngine : CellarwickGame {
    // Looked up anew at each call, so that after a restart it is the new game's object that is
    // used.
    episodes::Dialogs& dialogs() { return *game.find<episodes::Main>("Cellarwick").dialogs; }
};

TEST_F(EpisodeEngine, IsFoundAsItWasLeftAndKeepsQuietMeanwhile) {
    open();
    play("await intro\n wait 2");
    goHome();
    // Ten seconds in the menu are time enough for an intro that went on unseen to repeat its drums
    // or start the theme.
    game.wait(10);
    EXPECT_EQ(timesHeard("introDrums"), 1);
    EXPECT_EQ(timesHeard("ghostReverieTheme"), 0);

    comeBack();
    play("tap CUSTOM_introComic\n restart");
    open();
    // Left with the dialog still open: on coming back the same line must be there, and closing it
    // must leave the item usable.
    play("tap PICK_spilla\n await DIALOG_clickArea");
    goHome();
    comeBack();
    play(R"(expect text A pin!
            dialog DIALOG_clickArea
            tap INVENTORY_spilla
            tap USE_spilla
            expect saved Cellarwick_Avanzamenti LEV01_CATENE_SCIOLTE)");
}

TEST_F(EpisodeEngine, HelpWaitsForOtherLoadsAndOpensOnceOnItsSecondPage) {
    open();
    // The second tap comes 0.3 seconds after the first, and the long wait lets a second load
    // finish too, if there was one. There must still be a single help.
    play("tap helpIcon\n wait 0.3\n tap helpIcon\n await _helpFwd\n wait 15");
    EXPECT_EQ(playtest::objectsCalled("_closeHelp").size(), 1U);
    const Clip& pages = game.find<Clip>("Cellarwick/help");
    play("tap _helpFwd\n expect not reachable Totale");
    EXPECT_EQ(pages.currentFrame(), 3);
    // It was closed on page 3, and opens on page 2 again instead of where it was left.
    play("tap _closeHelp\n expect reachable CUSTOM_introComic\n tap helpIcon");
    EXPECT_EQ(pages.currentFrame(), 2);

    // Help is asked for shortly after the way to another room. It must open, and the room must
    // still arrive behind it.
    openWith(UNCHAINED);
    play("tap GO2ROOM_Cage\n wait 0.8\n tap helpIcon\n tap _closeHelp\n await PICK_femore");
}

TEST_F(EpisodeEngine, AFileThatFailsLeadsBackToTheGamesMenu) {
    // Pairs of a file and the tap that asks for it: a room, an animation within a room, and the
    // help.
    for (const auto& [file, tap] : std::vector<std::pair<std::string, std::string>>{
             {"levels/01/Cage/Larkmoor3-lev01_Cage_HITTEST", "GO2ROOM_Cage"},
             {"levels/01/Totale/Anim/Larkmoor3-lev01_Totale_ANIM_HEROPRENDEPIETRA",
              "CUSTOM_pietre"},
             {"Help_Cellarwick", "helpIcon"}}) {
        assets.cutOff("Cellarwick/" + file + ".movie");
        openWith(UNCHAINED);
        game.tap(tap);
        EXPECT_THAT(logOf([&] { game.await("_arrowSelectGameLEFT"); }), HasSubstr(file));
        comeBack();
        game.await("CUSTOM_pietre");
    }

    // One that fails after the player has gone elsewhere leaves them there.
    game.tap("GO2ROOM_Cage");
    // The cage's file is still cut off from the first round, so this load cannot succeed. Going
    // home right after the tap lets it fail while the player is away.
    goHome();
    play("tap _lkMenuBtn\n await _clickArea");
    EXPECT_THAT(playtest::objectsCalled("Cellarwick"), IsEmpty());
}

TEST_F(EpisodeEngine, TheBarHoldsSevenItemsSkipsUnknownOnesAndMergesInEitherOrder) {
    // Nine entries for seven places: INVENTORY_ladder is the unknown one and INVENTORY_ramo stands
    // there twice, which leaves seven. The last of them must still lie within the stage.
    openWith(R"("ACTIVE_ICONS": ["INVENTORY_ramo", "INVENTORY_ladder", "INVENTORY_ramo",
        "INVENTORY_pane", "INVENTORY_anello", "INVENTORY_specchietto", "INVENTORY_cordicella",
        "INVENTORY_pietra", "INVENTORY_coltellino"])");
    EXPECT_TRUE(STAGE_RECT.contains(game.find("INVENTORY_coltellino").boundsOnStage()));
    play(R"(story Cellarwick_Avanzamenti ACTIVE_ICONS
            tap INVENTORY_cordicella
            tap INVENTORY_ramo
            tap INVENTORY_ramo
            expect not has INVENTORY_astaarcofreccia
            tap INVENTORY_coltellino
            expect has INVENTORY_astaarcofreccia
            expect not has INVENTORY_ramo)");

    // Merged again in mid-air.
    play("wait 0.2\n tap INVENTORY_astaarcofreccia\n tap INVENTORY_cordicella");
    play("await DIALOG_clickArea\n wait 1\n expect text A bow!");
    EXPECT_EQ(game.tapThroughDialog("DIALOG_clickArea"), 1);
    play("wait 2\n expect not reachable DIALOG_clickArea");
    // With ramo used up, pane has moved to the head of the column.
    EXPECT_EQ(game.find("INVENTORY_pane").position(), (Point{760, 80}));
    EXPECT_EQ(game.find("INVENTORY_arco").position(), (Point{760, 400}));
}

TEST_F(EpisodeEngine, ADialogKeepsItsTimes) {
    openWith(UNCHAINED);
    int closed = 0;
    // The 1 is a wait in seconds. At 0.95 the room can still be used; at 1.45 it is covered, but
    // the dialog takes no taps yet; at 2.55 speaker and box have come to rest.
    dialogs().callDialog("vivandiereIntro-Level01", 1, {this, [&] { ++closed; }});
    play(R"(wait 0.95
            expect reachable GO2ROOM_Door
            wait 0.5
            expect not reachable GO2ROOM_Door
            expect not reachable DIALOG_clickArea
            wait 1.1)");
    EXPECT_EQ(game.find("heroIdle_left").x, 0);
    EXPECT_EQ(game.find("dialogContent").y, 386);
    EXPECT_EQ(run().clock().frameRate(), SMOOTH_FRAME_RATE);

    // Two taps in quick succession bring on the other speaker and do not close the dialog as well.
    // The tap after that closes it.
    play("tap 400 200\n tap 400 200\n wait 0.7\n expect shown vivandiere_right\n tap 400 200\n "
         "wait 0.6");
    EXPECT_EQ(closed, 0);
    // The callback has not run 0.6 seconds after the closing tap. At 0.75 the room is still
    // covered, and at 1.25 it is free and the callback has run once.
    play(
        "wait 0.15\n expect not reachable GO2ROOM_Door\n wait 0.5\n expect reachable GO2ROOM_Door");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(timesHeard("wooshSound"), 2);
    EXPECT_EQ(run().clock().frameRate(), USUAL_FRAME_RATE);
}

TEST_F(EpisodeEngine, ADialogReplacesAnotherAtAnyMoment) {
    openWith(UNCHAINED);
    // While the first waits, fades in, slides in and slides out.
    for (const char* before :
         {"wait 0.5", "wait 1.2", "wait 1.8", "wait 3\n tap 400 200\n wait 0.3"}) {
        SCOPED_TRACE(before);
        Record closed;
        dialogs().callDialog("guadiaCiotola-Level01", 1,
                             {this, [&] { closed.emplace_back("first"); }});
        play(before);
        // Called without a wait, so it cuts into the first dialog at the moment reached by
        // `before`.
        dialogs().callDialog("heroPrendeSnake-Level01", 0,
                             {this, [&] { closed.emplace_back("second"); }});
        play(R"(wait 1
                expect shown heroSnake_left/before
                expect hidden heroSnake_left/after
                expect hidden guardiaMinacciosa_right
                wait 3
                expect hidden heroSnake_left/before
                expect shown heroSnake_left/after
                expect text Easy, my beauty
                tap 400 200
                wait 1.3
                expect reachable GO2ROOM_Door)");
        // The replaced dialog's callback must not run, neither when it is pushed aside nor when
        // the second one closes.
        EXPECT_THAT(closed, ElementsAre("second"));
    }
}

TEST_F(EpisodeEngine, ADialogMayOpenTheNextAsItCloses) {
    openWith(UNCHAINED);
    dialogs().callDialog("snakeInfo-Level01", 0,
                         {this, [&] { dialogs().callDialog("vivandiereIntro-Level01"); }});
    // The callback opens the next dialog while the first is closing, so the three pages counted
    // here are those of both together.
    EXPECT_EQ(game.tapThroughDialog("DIALOG_clickArea"), 3);
    game.await("GO2ROOM_Door", 1);
}

TEST_F(EpisodeEngine, EveryLineOfCellarwickHasItsPoseAndFitsTheBoxInEveryLanguage) {
    openWith(UNCHAINED);
    auto& box = game.find<TextField>("casellaTesto");
    const episodes::DialogTable table = episodes::cellarwick::tables().dialogs;
    std::set<std::string> lines;
    for (const char* language :
         {"en", "it", "fr", "de", "ru", "es", "pt", "ja", "ko", "zh-CN", "zh-TW", "tr"}) {
        const TextTable texts("cellarwick", language);
        for (const auto& [id, pages] : table) {
            for (const auto& [pose, index] : pages) {
                game.find("dialogAssets/" + std::string(pose));
                box.setText(texts[index]);
                EXPECT_TRUE(box.fits() && !box.text().empty()) << language << ' ' << index;
                // A backslash would be an escape, such as a line break, shown to the player as it
                // is written in the table.
                EXPECT_THAT(box.text(), Not(HasSubstr("\\")));
                lines.insert(box.text());
            }
        }
    }
    // 12 languages of 33 lines, 396 texts that all have to differ.
    EXPECT_EQ(lines.size(), 12U * 33U) << "no line is missing, repeated or left in English";

    device.device.language = "ja";
    // The list of items is a number here. The episode must open all the same, and an item must
    // still be there to pick up.
    openWith(R"("ACTIVE_ICONS": 7)");
    play("tap PICK_spilla\n await DIALOG_clickArea\n wait 1\n expect text 留め針だ");
}

} // namespace
} // namespace larkmoor
