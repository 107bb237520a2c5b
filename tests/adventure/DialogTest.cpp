/*
 * Tests how dialogs are queued, shown and translated, by playing the game and comparing its text
 * field with the language tables. Most tests first go to the start menu or into the cell through
 * AdventureTest, then look at what is on the stage.
 */
#include "Adventure.hpp"
#include "adventure/DialogManager.hpp"
#include "adventure/LanguageManager.hpp"
#include "platform/display/TextField.hpp"
#include "story/TextTable.hpp"

namespace larkmoor {
namespace {

struct Dialogs : AdventureTest {
    static DialogManager& dialogs() { return *adventure().gameDialogManager; }
    std::string line() const { return game.find<TextField>("casellaTesto").text(); }
};

TEST_F(Dialogs, AskedForTogetherComeOneAfterTheOtherAndGiveTheRoomBack) {
    openCell();
    int closed = 0;
    dialogs().callDialog(Dialog::mugFoundLev01, 0.2, {this, [&] { ++closed; }});
    // Asked for while the first is still pending, and without a callback, so `closed` must stay at
    // 1 even after both have been tapped through.
    dialogs().callDialog(Dialog::barraFoundLev01, 0.5);
    game.await("_clickArea");
    game.wait(1);
    EXPECT_EQ(line(), LanguageManager::getDialog(1));
    // The room and the item boxes have to be away while a dialog is up; the last check of this
    // test wants them back.
    EXPECT_FALSE(game.shows("Level01") || game.shows("caselle"));

    EXPECT_EQ(game.tapThroughDialog(), 2);
    EXPECT_EQ(line(), LanguageManager::getDialog(2));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(game.shows("introPrisoner_right"));
    EXPECT_TRUE(game.reaches("poster_pick") && game.shows("caselle"));
}

TEST_F(Dialogs, ShowTheirLineWithoutAPortraitThatCannotBeLoaded) {
    // The picture is spoilt before the game starts, so that no good copy can have been loaded.
    assets.garble("dialogs/introPrisoner_right.png");
    openStartMenu();
    game.tap("_originalBTN");
    // Waiting inside logOf() catches what is logged while the dialog comes up, which must name the
    // picture.
    EXPECT_THAT(logOf([&] { game.await("_clickArea"); }), HasSubstr("introPrisoner_right.png"));
    game.wait(1);
    EXPECT_TRUE(game.showsText(LanguageManager::getDialog(0)));
    play("dialog\n await poster_pick");
}

TEST_F(Dialogs, EveryLineHasItsPortraitAndEveryTextFitsInEveryLanguage) {
    openCell();
    // Runs through the enum by number, so a dialog added after heroAltLev04Extra is not covered
    // until this bound is moved.
    for (int dialog = 0; dialog <= int(Dialog::heroAltLev04Extra); ++dialog) {
        for (const auto& [portrait, text] : linesOf(Dialog(dialog))) {
            EXPECT_NE(dialogs().findChild(portrait), nullptr) << portrait;
            EXPECT_TRUE(exists(assets / "dialogs" / (std::string(portrait) + ".png"))) << portrait;
        }
    }
    expectTableFits("dialogs", 21, 24, game.find<TextField>("casellaTesto"));
    expectTableFits("messages", 23, 42, game.find<TextField>("infoTXT"));
}

TEST_F(Dialogs, EachTableFallsBackToEnglishByItself) {
    struct Case {
        std::string language;
        std::string preferred;
        std::string messages;
        std::string dialogs;
    };
    // The last two fields are the languages expected of each table. For "th" only the dialogs are
    // translated and for "zh-TW" only the messages, so one falls back while the other does not.
    // With "xu" the preferred language decides, without its region: "ar-EG" gives "ar".
    for (const auto& [language, preferred, messages, lines] :
         {Case{"it", "it-IT", "it", "it"}, Case{"th", "th-TH", "en", "th"},
          Case{"zh-TW", "zh-TW", "zh-TW", "en"}, Case{"xu", "ar-EG", "ar", "ar"},
          Case{"xu", "el-GR", "en", "en"}}) {
        device.device.language = language;
        device.device.preferredLanguages = {preferred};
        game.restart();
        EXPECT_EQ(LanguageManager::getMessage(5), TextTable("messages", messages)[5]) << preferred;
        EXPECT_EQ(LanguageManager::getDialog(5), TextTable("dialogs", lines)[5]) << preferred;
    }
}

} // namespace
} // namespace larkmoor
