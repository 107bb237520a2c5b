/*
 * Plays the adventure against a recording game centre that signs in, is absent or refuses, and
 * checks the score, the rank earned from it and what reaches the device. Deeds are reported
 * through the adventure's own game centre, while score and rank are read back from Achievements.
 * Each test opens the start menu before its first report.
 */
#include "Adventure.hpp"
#include "adventure/Achievements.hpp"

namespace larkmoor {
namespace {

using Mode = RecordingGameCenter::Mode;

struct Score : AdventureTest {
    void report() {
        adventure()._gameCenter.reportAchievement("deed");
        game.wait(1);
    }
    static std::string rank() { return Achievements::getLKlevelAchieved().value_or("none"); }
};

TEST_F(Score, GoesToAGameCenterAndTheRankFollowsItsConfirmation) {
    device.gameCenter.mode = Mode::SignsIn;
    openStartMenu();
    EXPECT_EQ(Achievements::getScoreAchieved(), 50);
    adventure()._gameCenter.reportAchievement("deed");
    // The report alone grants no rank: it is still absent here and appears after the wait.
    EXPECT_EQ(rank(), "none");
    game.wait(1);
    EXPECT_EQ(rank(), "Prison_Newbie");
    EXPECT_THAT(device.gameCenter.achievements, ElementsAre("deed", "Prison_Newbie"));
    EXPECT_THAT(device.gameCenter.scores, ElementsAre("Larkmoor_Leaderboard_01 100"));

    game.tap("_showAchievementsBTN");
    EXPECT_THAT(device.gameCenter.shown, ElementsAre("achievements"));
}

TEST_F(Score, IsKeptOnTheDeviceWithoutAGameCenterOrWhenSigningInFails) {
    openStartMenu();
    EXPECT_FALSE(game.shows("_showAchievementsBTN"));
    report();
    play("expect saved Larkmoor_Avanzamenti PLAYER_SCORE 50");
    EXPECT_EQ(rank(), "none");
    report();
    play(R"(expect saved Larkmoor_Avanzamenti LK_LEVEL_ACHIEVED "Prison_Newbie")");

    device.gameCenter.mode = Mode::RefusesSignIn;
    openStartMenu();
    report();
    report();
    play("expect saved Larkmoor_Avanzamenti PLAYER_SCORE 200");
    EXPECT_EQ(rank(), "Cell_Cleaner");
    EXPECT_THAT(device.gameCenter.achievements, IsEmpty());
}

TEST_F(Score, DoublesThenGrowsByATenthAndStopsAtTheLargestInteger) {
    openStartMenu();
    // The rows sit around the steps. 148 still earns the first rank and 150 the next; 991'232
    // grows by a tenth to 1'090'355.2, cut to an integer; 2'000'000'000 would pass INT32_MAX, so
    // it stops there.
    const std::vector<std::tuple<int, int, std::string>> cases{
        {74, 148, "Prison_Newbie"},
        {75, 150, "Cell_Cleaner"},
        {800'000, 1'600'000, "Prison_Break_Mastermind"},
        {991'232, 1'090'355, "Prison_Break_Mastermind"},
        {2'000'000'000, INT32_MAX, "Legend_of_the_Prison"},
    };
    for (const auto& [before, after, earned] : cases) {
        Achievements::setUpScoreAchieved(before);
        report();
        EXPECT_EQ(Achievements::getScoreAchieved(), after);
        EXPECT_EQ(rank(), earned);
    }
}

} // namespace
} // namespace larkmoor
