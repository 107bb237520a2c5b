/*
 * Checks the games menu from launch to the services behind its side panel. Most tests call
 * arrive(), which restarts the game on a given save and waits for the menu to come up, then tap by
 * name and read the outcome from the screen or from the fake device. What the device is to answer
 * has to be set before that restart. The device's counters run on across restarts within a test.
 */
#include "launcher/Loading.hpp"
#include "platform/display/TextField.hpp"
#include "support/Support.hpp"

namespace larkmoor {
namespace {

struct Launcher : GameTest {
    void arrive(const std::string& progress = R"({"PLAYER_SCORE": 50})") {
        restartWith(progress);
        game.wait(1.5);
    }

    /// The icons that show once all has come to rest.
    Record icons() {
        // A turn of the carousel takes time, and until it ends the icon that leaves may still be
        // visible beside the one that comes. Since the names of all visible icons are returned, a
        // leftover one fails a test that expects a single name.
        game.wait(0.5);
        Record shown;
        for (const auto& child : game.find<Clip>("mainLKGameMenu").children()) {
            if (child->visible && child->name.find("MenuBtn") != std::string::npos) {
                shown.push_back(child->name);
            }
        }
        return shown;
    }
};

TEST_F(Launcher, AFirstLaunchOffersOnlyTheAdventureWithinASecondAndAHalf) {
    game.wait(1.5);
    EXPECT_FALSE(game.shows("mainLoaderMC"));
    EXPECT_TRUE(game.reaches("_lkMenuBtn"));
    EXPECT_LT(distance(game.find("_lkMenuBtn").boundsOnStage().centre(), STAGE_CENTRE), 1);
    for (const char* name : {"_arrowSelectGameLEFT", "_arrowSelectGameRIGHT", "_levelAchieved",
                             "homeBTN", "_tutAssets"}) {
        EXPECT_FALSE(game.shows(name)) << name;
    }
    EXPECT_EQ(device.rating.launches, 1);
    EXPECT_THAT(device.rating.ids, ElementsAre("org.example.larkmoor", "000000001"));
    EXPECT_EQ(device.rating.dialogs, 0);

    // The way back opens the full menu even on a save without progress: the arrows appear, and the
    // carousel rests on the icon after the adventure's.
    Loading::getInstance()->goBackToInitialMenu();
    EXPECT_TRUE(game.reaches("_arrowSelectGameLEFT"));
    EXPECT_THAT(icons(), ElementsAre("_emxMenuBtn"));
    EXPECT_EQ(device.sound.stopAllCalls, 1);
}

TEST_F(Launcher, TheCarouselTurnsBothWaysAndSurvivesQuickTaps) {
    arrive();
    const Record ring{"_lkMenuBtn",
                      "_emxMenuBtn",
                      "_tryMeMenuBtnWavercrest",
                      "_tryMeMenuBtnBriarhollow",
                      "_tryMeMenuBtnLarkmoor2",
                      "_tryMeMenuBtnNookhaven",
                      "_cwkMenuBtn"};
    // The left arrow goes forward through the ring. The menu opens on ring[0], so the first tap
    // shows ring[1], and the seventh wraps round to 7 % 7 = 0.
    for (std::size_t step = 1; step <= ring.size(); ++step) {
        game.tap("_arrowSelectGameLEFT");
        EXPECT_THAT(icons(), ElementsAre(ring[step % ring.size()]));
    }
    // The test comes before the decrement, so the unsigned index runs from 6 down to 0 in the body
    // and never wraps there.
    for (std::size_t step = ring.size(); step-- > 0;) {
        game.tap("_arrowSelectGameRIGHT");
        EXPECT_THAT(icons(), ElementsAre(ring[step]));
    }
    // No wait between the two taps: the second one interrupts the first turn, and the icon must
    // still end up fully opaque.
    game.tap("_arrowSelectGameLEFT");
    game.tap("_arrowSelectGameRIGHT");
    EXPECT_THAT(icons(), ElementsAre("_lkMenuBtn"));
    EXPECT_EQ(game.find("_lkMenuBtn").alpha, 1);
}

TEST_F(Launcher, TheBadgeShowsTheSavedRank) {
    arrive(R"({"LK_LEVEL_ACHIEVED": "Prison_Break_Mastermind"})");
    ASSERT_TRUE(game.showsText("Prison Break Mastermind"));
    EXPECT_TRUE(game.texts()[0]->fits());
    EXPECT_TRUE(game.shows("Prison_Break_Mastermind"));
    EXPECT_FALSE(game.shows("Prison_Newbie"));

    // An unknown rank is still shown as text, with its underscores turned into spaces; a value
    // that is no string hides the badge.
    arrive(R"({"LK_LEVEL_ACHIEVED": "Not_a_Rank"})");
    EXPECT_TRUE(game.showsText("Not a Rank"));
    arrive(R"({"LK_LEVEL_ACHIEVED": 7})");
    EXPECT_FALSE(game.shows("_levelAchieved"));
}

TEST_F(Launcher, TheSidePanelLeadsToTheServices) {
    arrive();
    EXPECT_FALSE(game.reaches("_shareGame"));
    play(R"(tap openBlogBTN
            wait 2
            tap _imageOfBlog
            tap _gamePromotion
            tap _registerToNotifications
            tap _reviewGame
            tap _shareGame
            expect hidden _reviewGame
            expect hidden _shareGame)");
    EXPECT_THAT(device.browser.opened,
                ElementsAre(HasSubstr("rookpair"), HasSubstr("rookpair"), HasSubstr("newsletter")));
    EXPECT_EQ(device.rating.dialogs, 1);
    EXPECT_THAT(device.shareSheet.shared,
                ElementsAre("Larkmoor https://example.org/android/larkmoor"));
    EXPECT_EQ(Loading::getInstance()->lastAchievement, "SHARE GAME");

    play("tap openBlogBTN\n wait 0.5\n tap openBlogBTN\n wait 2");
    EXPECT_EQ(game.find("_sidePanel").x, 0) << "the second slide replaces the first";
}

TEST_F(Launcher, OnAnIphoneThatHasRatedTheButtonsStillWork) {
    device.device.manufacturer = "Some iOS Maker";
    device.rating.answer = RatingState::Rated;
    device.rating.hasInAppReview = true;
    arrive();
    // The button is dimmed for a player who has rated, yet a tap still has to reach the review.
    EXPECT_EQ(game.find("_reviewGame").alpha, 0.2);
    play("tap openBlogBTN\n wait 2\n tap _reviewGame\n tap _shareGame");
    EXPECT_EQ(std::pair(device.rating.inAppReviews, device.rating.dialogs), std::pair(1, 0));
    EXPECT_THAT(device.shareSheet.shared, ElementsAre(HasSubstr("/ios/")));
}

TEST_F(Launcher, APlayerWhoHasFelledTheGuardIsAskedForAReviewUntilHeAnswers) {
    for (const RatingState state :
         {RatingState::Unasked, RatingState::Later, RatingState::Declined, RatingState::Rated}) {
        device.rating.answer = state;
        // The count would otherwise carry over from the round before. Later silences the question
        // on arrival just as the two final answers do.
        device.rating.dialogs = 0;
        arrive(R"({"LEV01_GUARDIA_COLPITA": true})");
        EXPECT_EQ(device.rating.dialogs, state == RatingState::Unasked ? 1 : 0);
    }
}

TEST_F(Launcher, AScreenMovieThatIsMissingEndsTheProgram) {
    // The movie is read only while the game runs on after its start, so removing it here is early
    // enough.
    assets.remove("Larkmoor_BLOG.movie");
    EXPECT_THAT(logOf([&] { game.wait(2); }), HasSubstr("Larkmoor_BLOG"));
    EXPECT_EQ(device.application.quitStatus, 1);
}

} // namespace
} // namespace larkmoor
