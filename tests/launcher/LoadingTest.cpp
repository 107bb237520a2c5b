#include "launcher/Loading.hpp"

#include "launcher/Episode.hpp"
#include "launcher/StartMainGameClass.hpp"
#include "platform/assets/Library.hpp"
#include "support/Support.hpp"

namespace larkmoor {
namespace {

struct Loads : GameTest {
    Loads() {
        restartWith(R"({"PLAYER_SCORE": 50})");
        game.wait(1.5);
    }

    // Asked for anew at each call instead of being kept, since tests restart the game.
    static Loading& launcher() { return *Loading::getInstance(); }

    bool backgroundShows() const {
        // The background is told from the other layers by its type alone; the cast gives null for
        // those that are no Bitmap.
        return std::ranges::any_of(launcher().children(), [](const auto& layer) {
            return layer->visible && dynamic_cast<Bitmap*>(layer.get()) != nullptr;
        });
    }

    void expectTheGamesMenu() {
        game.wait(0.5);
        EXPECT_TRUE(game.reaches("_arrowSelectGameLEFT"));
        EXPECT_FALSE(game.shows("_loadingGears") || backgroundShows() ||
                     game.shows("mainLoaderMC") || game.shows("homeBTN"));
    }

    int arrivals = 0;
    const Arrival<Clip> count{this, [this] { ++arrivals; }};
};

TEST_F(Loads, TheFirstLoadBuildsTheLoadingScreenAndLaterOnesUseIt) {
    launcher().loadAsset(AssetKey::RATE_APP_ASSET, count);
    EXPECT_FALSE(game.reaches("_lkMenuBtn"));
    game.wait(1.1);
    EXPECT_TRUE(backgroundShows());
    EXPECT_FALSE(game.shows("_loadingGears"));
    // The background comes first and the gears follow, so the measurement starts 2.1 seconds into
    // the load. Half a second then turns the big gear by 30 degrees, and the movie arrives by 3.1
    // seconds.
    game.wait(1);
    const double turned = game.find("bigGear").rotation;
    game.wait(0.5);
    EXPECT_EQ(game.find("bigGear").rotation - turned, 30);
    EXPECT_EQ(game.find("smallGear").rotation, -game.find("bigGear").rotation);
    EXPECT_EQ(arrivals, 0);
    game.wait(0.5);
    EXPECT_EQ(arrivals, 1);
    expectTheGamesMenu();

    launcher().loadAsset(AssetKey::MENU, count, {.hideLoadingOnYourOwn = true});
    game.wait(LOAD_SECONDS);
    EXPECT_EQ(arrivals, 2);
    // With this option the arrival does not take the loading screen down, and neither does time:
    // it covers the menu until showLoading(false).
    game.wait(5);
    EXPECT_TRUE(game.shows("_loadingGears"));
    EXPECT_FALSE(backgroundShows() || game.reaches("_lkMenuBtn"));
    launcher().showLoading(false);
    expectTheGamesMenu();
}

TEST_F(Loads, AnUnknownKeyLeavesThePlayerInTheGamesMenu) {
    launcher().loadAsset("NO_SUCH_KEY", count);
    EXPECT_THAT(logOf([&] { game.wait(5); }), HasSubstr("NO_SUCH_KEY"));
    EXPECT_EQ(arrivals, 0);
    expectTheGamesMenu();
}

TEST_F(Loads, WhicheverMovieTheAdventureLacksThePlayerCanTryAgain) {
    for (const std::string file : {"Loading.movie", "LarkmoorContent.movie", "StartupMenu.movie",
                                   "Menu.movie", "Level01.movie"}) {
        const std::string whole = readFile(assets / file);
        assets.cutOff(file);
        game.restart();
        game.wait(1.5);
        game.tap("_lkMenuBtn");
        EXPECT_THAT(logOf([&] { game.wait(8); }), HasSubstr(file));
        expectTheGamesMenu();

        // The game is not restarted, so the second try passes only if the failure was not
        // remembered. The carousel now rests one icon past the adventure, hence the turn to the
        // right.
        replaceFile(assets / file, whole);
        play("tap _arrowSelectGameRIGHT\n wait 0.5\n tap _lkMenuBtn\n dialog\n await tazza_pick");
    }
}

TEST_F(Loads, TheHourglassStepsPulsesAndNeverStaysLongerThanTenSeconds) {
    const DisplayObject& hourglass = game.find("_clessidraMC");
    launcher().loaderManager(true);
    launcher().loaderManager(true, "any message");
    // Each call without "ADS" turns the hourglass by 15 degrees, whatever the message: 2 * 15 =
    // 30.
    EXPECT_EQ(hourglass.rotation, 30);
    EXPECT_TRUE(game.reaches("_lkMenuBtn"));

    launcher().loaderManager(true, "ADS");
    game.wait(1);
    EXPECT_EQ(hourglass.rotation, 0);
    EXPECT_NEAR(hourglass.alpha, 0.2, 0.01);
    game.wait(9);
    EXPECT_FALSE(hourglass.shown());

    launcher().loaderManager(false);
    game.wait(0.5);
    EXPECT_EQ(hourglass.alpha, 1);
}

struct StandIn : Episode {
    StandIn() { name = "standIn"; }
    void showHelpWIN() override { ++helps; }
    int helps = 0;
};

TEST(Episodes, StartFromTheirSubMenuAndAreKeptBehindTheHomeButton) {
    const TempFolder data;
    replaceFile(data / "Larkmoor_Avanzamenti.json", R"({"PLAYER_SCORE": 50})");
    // No class is registered as Embermarch.Main, which makes that episode the one that fails to
    // start below.
    playtest::Playtest game({.dataFolder = data.path(), .start = [] {
                                 run().library().addClass<StandIn>("Cellarwick.Main");
                                 run().stage().addChild(std::make_shared<StartMainGameClass>());
                             }});
    game.wait(1.5);
    const auto playCellarwick = [&] {
        game.tap("_arrowSelectGameRIGHT");
        game.wait(0.5);
        game.tap("_cwkMenuBtn");
        EXPECT_FALSE(game.reaches("openBlogBTN"));
        game.tap("_playCellarwick");
    };

    playCellarwick();
    game.tap("helpIcon");
    EXPECT_EQ(game.tap(Point{28, 30}), "homeBTN");
    EXPECT_FALSE(game.shows("standIn") || game.shows("homeBTN"));
    playCellarwick();
    EXPECT_TRUE(game.shows("standIn"));
    // One tap on the help icon came before the way home. A new instance would count 0, so 1 shows
    // that the first was kept.
    EXPECT_EQ(game.find<StandIn>("standIn").helps, 1);

    game.tap(Point{28, 30});
    game.tap("_arrowSelectGameLEFT");
    game.tap("_emxMenuBtn");
    EXPECT_THAT(logOf([&] { game.tap("_playEmbermarch"); }), HasSubstr("Embermarch.Main"));
    EXPECT_TRUE(game.reaches("_arrowSelectGameLEFT") && game.reaches("openBlogBTN"));
}

} // namespace
} // namespace larkmoor
