/*
 * Tests the rope game twice over: the ball alone, moved by hand in frames of a thirtieth of a
 * second, and the whole game in its window, played by fingers, mouse and keys. The ball's controls
 * are states that are held until changed, so a test sets them and then lets frames pass. Heights
 * grow downwards: a jump has a negative speed, and a hanging ball has a larger y than its hook. In
 * the window the win is followed through the container's event, which the fixture counts.
 */
#include "MiniGameTest.hpp"
#include "extra/first/AchievementsExtra.hpp"
#include "extra/first/rope/BallRopeGame.hpp"
#include "platform/core/Random.hpp"

namespace larkmoor {
namespace {

using rope::Player;

constexpr ProgressFlag SOLVED = Flag::LEV04EXTRA01_BALLROPEJUMPPUZZLE_RISOLTO;
constexpr Point START{80, 752};

void advance(Player& ball, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        ball.Update(1.0 / 30);
    }
}

TEST(RopeBall, ItChoosesAHookAheadAndAboveWithinThreeCells) {
    struct Case {
        Point ball;
        bool left;
        std::optional<Point> hook;
    };
    // The side comes from holdLeft, and without it the ball looks right. At 368 the hooks at 272
    // and 464 are both 96 away, so the side alone decides.
    for (const auto& [at, left, hook] : {
             Case{{160, 764}, false, Point{272, 784}},
             Case{{144, 784}, false, std::nullopt},    // near enough, but four cells off
             Case{{368, 784}, false, Point{464, 784}}, // midway between two
             Case{{368, 784}, true, Point{272, 784}},
             Case{{1040, 720}, true, Point{1040, 656}},  // above rather than below
             Case{{1040, 720}, false, Point{1104, 720}}, // straight above counts as left
         }) {
        Player ball(at);
        ball.holdLeft(left);
        advance(ball, 1);
        EXPECT_EQ(ball.hook(), hook) << at.x << ' ' << at.y;
    }
}

TEST(RopeBall, ItJumpsOnceItStandsAndStopsAtWalls) {
    Player ball;
    ball.holdJump(true);
    advance(ball, 2);
    EXPECT_EQ(ball.velocity().y, 0);
    advance(ball, 1);
    // The jump comes in the third frame, not before: its speed of -290 has already been slowed by
    // one frame of falling, 500 / 30.
    EXPECT_DOUBLE_EQ(ball.velocity().y, -290 + 500.0 / 30);

    ball.holdJump(false);
    ball.holdRight(true);
    ball.holdLeft(true);
    advance(ball, 60);
    EXPECT_EQ(int(ball.position().x), 47);
    EXPECT_EQ(int(ball.position().y), 752);

    // Beyond the left edge points still count as wall, but only as far as -46.
    EXPECT_TRUE(rope::IsWall(-46, 600));
    EXPECT_FALSE(rope::IsWall(-47, 600));
}

TEST(RopeBall, ARopeHeldBeforeAHookIsInReachCatchesNothing) {
    Player ball;
    advance(ball, 1);
    // No hook is in reach at this moment, and the rope catches nothing even when one comes into
    // reach later. The second holdRope(true), with no release in between, does catch: what counts
    // is the hook at the time of the call.
    ball.holdRope(true);
    ball.holdRight(true);
    advance(ball, 30);
    EXPECT_TRUE(ball.hook() && !ball.rope());

    ball.holdRight(false);
    ball.holdRope(true);
    // Thirty seconds, for the swing to die down until the ball hangs about 90 below the hook.
    advance(ball, 900);
    EXPECT_NEAR(ball.position().x, 272, 15);
    EXPECT_NEAR(ball.position().y, 784 + 90, 12) << "it hangs from the hook";
}

TEST(RopeBall, NoSwingLeavesItStuckInAWall) {
    Random random(1);
    int draggedIn = 0;
    for (int attempt = 0; attempt < 300; ++attempt) {
        Player ball({930, 490}); // on the ledge beside the shaft
        const auto isInWall = [&] {
            return rope::IsWall(int(ball.position().x), int(ball.position().y));
        };
        for (int move = 0; move < 6; ++move) {
            ball.holdRight(random.below(2) == 0);
            advance(ball, random.below(6));
            ball.holdRope(true);
            advance(ball, random.below(40));
            // On the rope the ball may be pulled into a wall, but letting go has to bring it out
            // at once. The count is checked at the end, since without such a case the test would
            // show nothing.
            draggedIn += int(isInWall());
            ball.holdRope(false);
            ASSERT_FALSE(isInWall());
        }
    }
    EXPECT_GT(draggedIn, 0);
}

TEST(RopeMap, TheViewFollowsTheBallUpToTheEdges) {
    // The view keeps the ball 400 from its left and 225 from its top: 225 - 752 = -527, and 640.9
    // gives -240 without its fraction. At the edges it stops: x = 80 stays at 0, x = 1270 at -480.
    EXPECT_EQ(rope::cameraFor(START), (Point{0, -527}));
    EXPECT_EQ(rope::cameraFor({640.9, -50}), (Point{-240, 0}));
    EXPECT_EQ(rope::cameraFor({1270, 1000}), (Point{-480, -542}));
    EXPECT_TRUE(Player({1048, 240}).isAtGoal());
    EXPECT_FALSE(Player({1048.1, 240}).isAtGoal());
}

class RopeGame : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        host = &open("rope-game", "BallRopeJumpPuzzle");
        count(SOLVED.key);
        activate();
    }

    /// As the room does at a tap on the computer.
    void activate() {
        host->visible = true;
        container->dispatch("Level04extra_ActivateComputerRiddle");
    }

    Player& ball() { return game.find<BallRopeGame>("ballGame").player(); }

    Clip* host = nullptr;
};

TEST_F(RopeGame, TwoFingersWinItAndTheComputerStaysShut) {
    playtest::swingToGoal(game, false);
    EXPECT_TRUE(game.showsText("Clear"));
    game.wait(5);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(input().touchMode, TouchMode::Plain);
    EXPECT_FALSE(host->visible);
    // Once the game is won, the room's event hides the window again, although it was made visible
    // just before.
    activate();
    EXPECT_FALSE(host->visible);

    game.restart();
    EXPECT_TRUE(AchievementsExtra::has(SOLVED));
}

TEST_F(RopeGame, TheMouseAloneCanWinItAndALeavingPlayerKeepsTheWin) {
    playtest::swingToGoal(game, true);
    // Leaving between the win and its announcement must neither lose the event nor send it twice.
    container->removeFromParent();
    game.wait(5);
    run().stage().addChild(container);
    game.wait(5);
    EXPECT_EQ(heard, 1);
}

TEST_F(RopeGame, AFallByTheKeysLeadsToAFreshAttempt) {
    EXPECT_FALSE(game.shows("_ropeBTN"));
    game.tap("_playGame");
    EXPECT_TRUE(game.showsText("score :  9999"));
    // The ball runs for a second before the rope is thrown, so that a hook is in reach; letting go
    // of the space key then drops it.
    play("key down right \n wait 1 \n key down space \n wait 1");
    EXPECT_TRUE(ball().rope());
    play("key up space");
    game.waitUntil([this] { return game.shows("skull"); }, "the fall");
    game.wait(1);
    EXPECT_FALSE(game.shows("ballGame") || game.shows("_ropeBTN"));

    game.tap("_playGame");
    EXPECT_TRUE(game.showsText("score :  9999"));
    // A fresh attempt puts the ball back at its start and the score back to its full value.
    EXPECT_LT(distance(ball().position(), START), 1);
    play("wait 1 \n solve rope-game");
    EXPECT_EQ(heard, 1);
}

TEST_F(RopeGame, SteeringEndsWhenAnySteeringFingerLiftsWhereverItIs) {
    game.tap("_playGame");
    const Point left = game.await("_leftBTN");
    input().press(game.await("_rightBTN"), 1);
    game.waitFrames(5);
    EXPECT_GT(ball().velocity().x, 90);
    // The finger is no longer over the button when it lifts, and the steering has to end all the
    // same.
    input().release(STAGE_CENTRE, 1);
    game.waitFrames(10);
    EXPECT_LT(ball().velocity().x, 1);

    input().press(left, 1);
    // The tap lifts a second finger from the jump button. That ends the steering to the left as
    // well, though finger 1 is still down.
    game.tap("_jumpBTN");
    EXPECT_GT(ball().velocity().x, -1);
}

TEST_F(RopeGame, OffTheStageItStandsStillAndLeavesKeysAndFingersAlone) {
    game.tap("_playGame");
    // The reference outlives the removal because the test's own pointer keeps the container, and
    // with it the game, alive.
    const Player& player = ball();
    container->removeFromParent();
    EXPECT_EQ(input().touchMode, TouchMode::Plain);
    play("key down right \n wait 2");

    run().stage().addChild(container);
    EXPECT_EQ(input().touchMode, TouchMode::TouchPoints);
    game.waitFrames(9);
    // The score falls by one a frame, 9999 - 9 = 9990, so the two seconds off the stage cost
    // nothing. The key pressed meanwhile does not move the ball either.
    EXPECT_TRUE(game.showsText("score :  9990"));
    EXPECT_EQ(player.position().x, START.x);
}

} // namespace
} // namespace larkmoor
