/*
 * Checks the demos that the carousel opens: loading, the way back, a second visit and failure. A
 * demo that has loaded becomes the launcher's front child and is kept there hidden, so tests
 * compare that pointer to tell showing again from loading again. openFromTheMenu() returns right
 * after the tap, while the hourglass is still up; open() also waits for the demo. The last test
 * needs its own start function and so does without the fixture.
 */
#include "launcher/Loading.hpp"

#include "app/App.hpp"
#include "platform/assets/Library.hpp"
#include "platform/display/TextField.hpp"
#include "platform/time/Clock.hpp"
#include "story/TextTable.hpp"
#include "support/Support.hpp"

namespace larkmoor {
namespace {

constexpr const char* PLAYED = R"({"PLAYER_SCORE": 50})";
constexpr std::string_view TITLE_CARD_SOUND = "../GameAssets/Nookhaven/Sounds/titleCard.mp3";

Loading& launcher() {
    return *Loading::getInstance();
}

/// Turns the carousel to the icon, and taps it.
void openFromTheMenu(playtest::Playtest& game, const std::string& icon) {
    for (int turns = 0; !game.reaches(icon); ++turns) {
        // The ring has seven icons, so six turns reach each of them. A failed assertion leaves
        // only this function, and the caller goes on.
        ASSERT_LT(turns, 7) << icon;
        game.tap("_arrowSelectGameLEFT");
        game.wait(0.5);
    }
    game.tap(icon);
}

struct TryMeDemos : GameTest {
    TryMeDemos() {
        restartWith(PLAYED);
        game.wait(1.5);
    }

    void open(const std::string& icon) {
        openFromTheMenu(game, icon);
        game.wait(0.5);
    }

    bool inTheGamesMenu() const {
        return game.reaches("_arrowSelectGameLEFT") && game.reaches("openBlogBTN") &&
               !game.shows("homeBTN") && !game.shows("mainLoaderMC");
    }
};

TEST_F(TryMeDemos, EachIsLoadedOnceAndShownAgainAfterTheWayBack) {
    struct Case {
        std::string icon;
        std::string wayBack;
    };
    for (const auto& [icon, wayBack] :
         {Case{"_tryMeMenuBtnWavercrest", "homeBTN"}, Case{"_tryMeMenuBtnBriarhollow", "homeBTN"},
          Case{"_tryMeMenuBtnLarkmoor2", "_backToGames"},
          Case{"_tryMeMenuBtnNookhaven", "homeBTN"}}) {
        const bool isLarkmoor2 = wayBack == "_backToGames";
        openFromTheMenu(game, icon);
        EXPECT_TRUE(game.shows("mainLoaderMC")) << icon;
        // The plain hourglass turns by 15 degrees at each call, so an angle of 0 tells the pulsing
        // one.
        EXPECT_NEAR(game.find("_clessidraMC").rotation, 0, 0.01) << "it pulses";
        game.wait(0.5);
        // This copy of the pointer is compared after the second visit, to show that the same
        // object came back.
        const auto demo = launcher().children().front();
        EXPECT_TRUE(demo->shown() && !game.shows("mainLoaderMC")) << icon;
        EXPECT_EQ(demo->name, isLarkmoor2 ? "_lk2Card" : "") << "the root, or Larkmoor 2's card";
        EXPECT_EQ(game.shows("homeBTN"), !isLarkmoor2) << icon;
        EXPECT_FALSE(game.shows("helpIcon"));
        EXPECT_FALSE(game.reaches("_arrowSelectGameLEFT") || game.reaches("openBlogBTN"));

        game.tap(wayBack);
        game.wait(0.5);
        EXPECT_TRUE(inTheGamesMenu()) << icon;
        EXPECT_FALSE(demo->shown()) << icon;

        demo->x = -800; // as if the demo had put itself away
        run().clock().setFrameRate(60);
        openFromTheMenu(game, icon);
        // Nothing is loaded this time, so there is nothing to wait for.
        EXPECT_FALSE(game.shows("mainLoaderMC")) << icon;
        game.wait(0.5);
        EXPECT_EQ(launcher().children().front(), demo) << icon << " is kept";
        EXPECT_TRUE(demo->visible);
        // Larkmoor 2's card is put back to x 0 and to the usual frame rate when shown again. The
        // other roots are only made visible, and keep the place and the frame rate they are found
        // with.
        EXPECT_EQ(demo->x, isLarkmoor2 ? 0 : -800);
        EXPECT_EQ(run().clock().frameRate(), isLarkmoor2 ? USUAL_FRAME_RATE : 60) << icon;
        demo->x = 0;
        game.tap(wayBack);
        game.wait(0.5);
    }
}

TEST_F(TryMeDemos, LarkmoorTwosCardLeavesWithThePlayerAndCoversNoGameOpenedLater) {
    open("_tryMeMenuBtnLarkmoor2");
    play("tap _backToGames\n wait 0.5");
    openFromTheMenu(game, "_cwkMenuBtn");
    play(R"(tap _playCellarwick
            await CUSTOM_introComic
            expect not reachable _backToGames)");
}

TEST_F(TryMeDemos, NookhavensCardSpeaksTheDevicesLanguageAndSoundsOnceARun) {
    for (const auto& [language, texts] :
         {std::pair("de", "de"), std::pair("ja", "ja"), std::pair("zh-TW", "zh-TW"),
          std::pair("nl", "en"), std::pair("zh", "en")}) {
        // Set before the restart, so that the new run starts in this language. A language without
        // texts of its own falls back to English, and so does a bare "zh", although "zh-TW" has a
        // table.
        device.device.language = language;
        device.sound.played.clear();
        restartWith(PLAYED);
        game.wait(1.5);
        for (int visit = 0; visit < 2; ++visit) {
            open("_tryMeMenuBtnNookhaven");
            const auto& line = game.find<TextField>("_firstLine");
            EXPECT_EQ(line.text(), TextTable("nookhaven-dialogues", texts)[0]) << language;
            EXPECT_TRUE(game.shows("_firstLine") && line.fits() && !line.text().empty());
            game.tap("homeBTN");
            game.wait(0.5);
        }
        // Two visits in one run must give one sound. The list was cleared before the restart, so
        // earlier languages do not count.
        EXPECT_EQ(std::ranges::count(device.sound.played, TITLE_CARD_SOUND), 1) << language;
    }
}

TEST_F(TryMeDemos, ADemoThatCannotLoadLeavesThePlayerInTheGamesMenuToTryAgain) {
    for (const auto& [icon, file] :
         {std::pair("_tryMeMenuBtnBriarhollow", "Briarhollow/Briarhollow.movie"),
          std::pair("_tryMeMenuBtnLarkmoor2", "Larkmoor2/Larkmoor2_AssetsLK.movie")}) {
        const std::string whole = readFile(assets / file);
        assets.cutOff(file);
        // Not open(), whose wait would let the load fail before logOf() listens.
        openFromTheMenu(game, icon);
        EXPECT_THAT(logOf([&] { game.wait(0.5); }), HasSubstr(file));
        EXPECT_TRUE(inTheGamesMenu()) << file;

        // The run goes on with the file whole again, so a failure that was remembered would show
        // at the second try.
        replaceFile(assets / file, whole);
        open(icon);
        EXPECT_FALSE(game.reaches("_arrowSelectGameLEFT")) << file << " opens the second time";
        EXPECT_TRUE(launcher().children().front()->shown());
        // The icon is a plain character pointer; without the std::string the comparison would be
        // of addresses, not of text.
        game.tap(icon == std::string("_tryMeMenuBtnLarkmoor2") ? "_backToGames" : "homeBTN");
        game.wait(0.5);
    }
}

void startWithAPlainNookhavenRoot() {
    // Must come before startApp(), whose own class of that name then does not replace this one.
    run().library().addClass<Clip>("NookhavenDemo"); // the first definition holds
    startApp();
}

TEST(TryMeDemoHandOver, ARootThatTakesNoServicesLeavesThePlayerInTheGamesMenu) {
    const TempFolder data;
    replaceFile(data / "Larkmoor_Avanzamenti.json", PLAYED);
    playtest::Playtest game({.dataFolder = data.path(), .start = startWithAPlainNookhavenRoot});
    game.wait(1.5);
    // Counted before the demo is opened: a root that is turned down must not stay behind as a
    // layer of the launcher.
    const std::size_t layers = launcher().children().size();
    openFromTheMenu(game, "_tryMeMenuBtnNookhaven");
    EXPECT_THAT(logOf([&] { game.wait(0.5); }), HasSubstr("Nookhaven/Episode1_Nookhaven"));
    EXPECT_TRUE(game.reaches("_arrowSelectGameLEFT") && !game.shows("homeBTN"));
    EXPECT_EQ(launcher().children().size(), layers);
}

} // namespace
} // namespace larkmoor
