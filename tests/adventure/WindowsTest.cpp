/*
 * Opens the adventure's menus, dialogs and end scene by tapping, and checks the outcome in the
 * recorded sounds, opened addresses, saves and quit status of the test device. The fixture offers
 * two helpers: one reaches an option behind the gear icon, the other puts a library symbol on the
 * stage that the scene does not hold. Most checks on the device read a running record, so the
 * order of the taps within a test matters.
 */
#include "Adventure.hpp"
#include "adventure/Achievements.hpp"
#include "adventure/Inventario.hpp"
#include "adventure/LevelContainer.hpp"
#include "adventure/Levels.hpp"
#include "platform/assets/Library.hpp"
#include "platform/assets/Loader.hpp"
#include "platform/display/TextField.hpp"

namespace larkmoor {
namespace {

struct Windows : AdventureTest {
    // Taps the gear only when the option is out of reach, then gives the options 0.7 seconds to
    // appear, so calls can follow each other whether the options are open or not.
    void choose(const std::string& option) {
        if (!game.reaches(option)) {
            play("tap gearIcon\n wait 0.7");
        }
        game.tap(option);
    }

    Clip& place(const std::string& source, const std::string& symbol) {
        loadNow(game, assetPath("library/adventure/" + source));
        Clip& clip = adventure().addChild(makeSymbol(symbol));
        // Taps find objects by name, so the symbol's own name is given to the new clip.
        clip.name = symbol;
        return clip;
    }
};

TEST_F(Windows, TheOptionsSwitchSoundAndLeadOut) {
    openCell(R"(["leva"])");
    choose("_soundsAudio");
    play("heard\n tap caselle/leva");
    EXPECT_THAT(device.sound.played, IsEmpty());
    choose("_mainTheme");
    EXPECT_EQ(device.sound.stopAllCalls, 1);
    choose("_mainTheme");
    choose("_soundsAudio");
    game.tap("caselle/leva");
    // The theme, switched on again, comes before the click of the item.
    EXPECT_THAT(device.sound.played, ElementsAre(HasSubstr("Somber"), HasSubstr("ClickSound")));

    choose("_submitBug");
    game.wait(1);
    choose("_shareGame");
    game.wait(1);
    EXPECT_THAT(device.browser.opened, ElementsAre("https://example.org/support"));
    EXPECT_EQ(device.shareSheet.shared.size(), 1);

    choose("_mainMenu");
    EXPECT_EQ(device.sound.stopAllCalls, 2);
    play("tap _homeBTN\n await _arrowSelectGameLEFT");
}

TEST_F(Windows, HelpPagesTurnWithoutWrappingAndCoverTheRoom) {
    openCell();
    choose("_infoIcon");
    // Turning back on page 1 must do nothing, so one turn forward ends on page 2. Had it wrapped
    // to the last page, the forward turn would have ended on page 1.
    play("tap _helpBack\n tap _helpFwd\n expect not reachable poster_pick");
    const Clip& help = game.find<Clip>("help");
    EXPECT_EQ(help.currentFrame(), 2);
    play("tap _closeHelp\n await poster_pick");
    choose("_infoIcon");
    EXPECT_EQ(help.currentFrame(), 1);
}

TEST_F(Windows, PromotionsOpenTheirOwnStorePages) {
    openCell();
    choose("_moreGames");
    play("tap arrowShot_Right\n tap download_CrossProm\n tap close_CrossProm\n wait 1");
    choose("_mainMenu");
    play("tap _subscriptionPlan\n tap _downloadBTN\n tap _downloadMirehaunt");
    EXPECT_THAT(device.browser.opened, ElementsAre("market://details?id=org.example.cellarwick",
                                                   HasSubstr("/pass"), HasSubstr("mirehaunt")));
}

TEST_F(Windows, AResetMustBeConfirmedAndClearsBothSections) {
    // The text begins with a comma because it is added to members that are already there.
    openStartMenu(R"(, "LEV01EXTRA01_CHIAVI_PRESE": true)");
    play(R"(
        tap _resetProgress
        expect not reachable _originalBTN
        tap _cancel
        expect saved Larkmoor_Avanzamenti LEV01_GUARDIA_CHIAMATA
        tap _resetProgress
        tap _ok
        expect not saved Larkmoor_Avanzamenti LEV01_GUARDIA_CHIAMATA
        tap _exit)");
    EXPECT_FALSE(Achievements::has({"LEV01EXTRA01_CHIAVI_PRESE"}));
    EXPECT_EQ(device.application.quitStatus, 0);
}

TEST_F(Windows, TheEndSceneLeadsBackToTheStartMenu) {
    openCell();
    adventure().gameLevel->goToLevel("GameOver");
    play(R"(
        tap _reloadedBTNgameover
        expect saved Larkmoor_Avanzamenti LEV01_GUARDIA_CHIAMATA)");
    const Record& played = device.sound.played;
    // Searches from the back for the latest playing of the theme. The distance to rend() is its
    // place counted from 1, which is the number the device notes when a sound is stopped; with no
    // theme found it is 0, hence the assertion below.
    const auto theme = std::find_if(played.rbegin(), played.rend(), [](const std::string& sound) {
        return sound.find("Somber") != std::string::npos;
    });
    const int playback = int(played.rend() - theme);
    ASSERT_GT(playback, 0);
    EXPECT_THAT(device.sound.stopped, Not(Contains(playback))) << "the theme plays on";
    play("tap _originalBTN\n await gearIcon");
    EXPECT_THAT(device.sound.stopped, Contains(playback)) << "and gives way to the next one";
    play(R"(
        tap backGame
        await _originalBTN
        expect not saved Larkmoor_Avanzamenti LEV01_GUARDIA_CHIAMATA)");
}

TEST_F(Windows, ExtraChaptersThatCannotLoadLeaveThePlayerInTheGamesMenu) {
    // The file is spoilt before the menu opens, so that loading the chapters meets it.
    replaceFile(assets / "LevelsExtraAssets.movie", "not a movie");
    openStartMenu();
    EXPECT_THAT(logOf([&] { play("tap _reloadedBTN\n await _arrowSelectGameLEFT"); }),
                HasSubstr("LevelsExtraAssets"));
}

TEST_F(Windows, ASkipButtonCountsDownAndTheAdventuresWaitDoublesWithEachUse) {
    openCell();
    // Counts whole seconds until the button can be tapped, then taps it, so each call is also one
    // use. The limit of 1000 makes a button that stays locked fail the comparison instead of
    // hanging the test.
    const auto secondsUntilUsable = [&](const std::string& button) {
        int seconds = 0;
        for (; !game.reaches(button) && seconds < 1000; ++seconds) {
            game.wait(1);
        }
        game.tap(button);
        return seconds;
    };
    place("skip-buttons", "SkipButton").moveTo({200, 200});
    game.wait(1);
    EXPECT_TRUE(game.showsText("199"));
    // One second has already passed, so 200 more make 201: the wait of 200 and one second over.
    // After one use the wait is 400, counted in full as 401.
    EXPECT_EQ(secondsUntilUsable("SkipButton"), 200);
    EXPECT_EQ(secondsUntilUsable("SkipButton"), 401);

    place("skip-buttons", "SkipButtonExtra").moveTo({500, 200});
    // The extra chapters' button goes from 100 to 200 and then stays there.
    for (const int seconds : {101, 201, 201}) {
        EXPECT_EQ(secondsUntilUsable("SkipButtonExtra"), seconds);
    }
}

} // namespace
} // namespace larkmoor
