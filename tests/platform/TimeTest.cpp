/*
 * Moves a simulated clock forward and checks what timers, delayed calls, frame listeners and
 * tweens have done by then. Callbacks write to the story or to counters, so both order and number
 * can be compared. Values that follow from the timing are mostly compared exactly, with a
 * tolerance where rounding adds up.
 */
#include "platform/time/Timer.hpp"
#include "platform/time/Tweens.hpp"
#include "support/Support.hpp"

namespace larkmoor {
namespace {

using Time = PlatformTest;

TEST_F(Time, TimersKeepTheirPaceWhateverTheFrameRate) {
    // At five frames a second the first wait of 0.1 is shorter than one frame, and the timer must
    // still tick five times.
    for (const int rate : {5, 30, 60}) {
        game.restart();
        run().clock().setFrameRate(rate);
        int ticks = 0;
        int frames = 0;
        int once = 0;
        Timer timer(0.02, {this, [&] { ++ticks; }});
        Timer single(0.3, {this, [&] { ++once; }}, 1);
        timer.start();
        single.start();
        everyFrame({this, [&] { ++frames; }});

        game.wait(0.1);
        EXPECT_EQ(ticks, 5);
        timer.stop();
        // Started again at 0.1, it is due at 0.4 and not at 0.3, so it is still silent at 0.35.
        single.start();
        game.wait(0.25);
        EXPECT_EQ(once, 0) << "a second start counts from the beginning";
        game.wait(0.65);
        EXPECT_EQ(std::tuple(ticks, frames, once), std::tuple(5, rate, 1));
    }
}

TEST_F(Time, OneLongStepRunsEverythingInOrder) {
    const Callback cancelled = telling("cancelled");
    tween(addBox(stage(), "box", {}), 0.04, {.x = 1}, {.then = telling("tween")});
    delayedCall(0.05, telling("later"));
    delayedCall(0.01, telling("sooner"));
    delayedCall(0.01, telling("as soon"));
    delayedCall(0.02, cancelled);
    delayedCall(0.06, cancelled);
    everyFrame(telling("frame"));
    // One call drops both delays of this callback.
    cancelDelayedCalls(cancelled);

    // Frames fall at about 0.033 and 0.067. The tween ends at its own 0.04, ahead of the call at
    // 0.05, and does not wait for the next frame.
    run().clock().advanceTo(fromSeconds(0.07));
    EXPECT_THAT(story, ElementsAre("sooner", "as soon", "frame", "tween", "later", "frame"));
}

TEST_F(Time, ATweenFollowsItsEaseAndEndsExactly) {
    // The default eases out: half the time covers 75 of 100. `backOut` overshoots the target
    // before it returns.
    const std::vector<std::pair<Motion, double>> halfWay{
        {{}, 75},
        {{.ease = ease::linear}, 50},
        {{.ease = ease::quintIn}, 3.125},
        {{.ease = ease::expoOut}, 96.875},
        {{.ease = ease::expoInOut}, 50},
        {{.ease = ease::backOut}, 108.77},
    };
    for (const auto& [motion, expected] : halfWay) {
        Container& box = addBox(stage(), "box", {});
        tween(box, 1, {.x = 100}, motion);
        game.wait(0.5);
        EXPECT_NEAR(box.x, expected, 0.01);
        game.wait(0.5);
        EXPECT_EQ(box.x, 100);
    }
}

TEST_F(Time, ANewTweenTakesOverOnlyItsOwnPropertiesAndOnlyWhenItBegins) {
    Container& box = addBox(stage(), "box", {});
    tween(box, 1, {.x = 100, .y = 100}, {.ease = ease::linear, .then = telling("replaced")});
    tween(box, 2, {.alpha = 0.5}, {.then = telling("untouched")});
    // Begins at 0.6, so `x` is still 50 at half a second. It then takes `x` over while `y` runs on
    // to 100, and the first tween's `then` is not called.
    tween(box, 1, {.x = 0}, {.ease = ease::linear, .delay = 0.6, .then = telling("new")});
    game.wait(0.5);
    EXPECT_EQ(box.x, 50);
    game.wait(2);
    EXPECT_EQ(box.position(), (Point{0, 100}));
    EXPECT_THAT(story, ElementsAre("new", "untouched"));
}

TEST_F(Time, TweensListenToTheFrameOnlyWhileTheyMoveAndBeforeTheOthers) {
    Clock& clock = run().clock();
    Container& box = addBox(stage(), "box", {});
    EXPECT_FALSE(clock.hasFrameListeners());
    std::vector<double> seen;
    const Callback watch{this, [&] { seen.push_back(box.x); }};
    everyFrame(watch);
    tween(box, 0.1, {.x = 90}, {.ease = ease::linear});
    game.wait(1.0 / 30);
    // A third of 90 after one frame, although `watch` was registered before the tween.
    EXPECT_THAT(seen, ElementsAre(30)) << "a listener of the frame sees the tween's move of it";
    stopEveryFrame(watch);
    game.wait(0.2);
    EXPECT_EQ(box.x, 90);
    EXPECT_FALSE(clock.hasFrameListeners()) << "a still run has no frames to tick";
}

TEST_F(Time, TweensRepeatTurnBackAndStop) {
    Container& box = addBox(stage(), "box", {});
    tween(box, 1, {.x = 100},
          {.ease = ease::linear, .repeat = 1, .yoyo = true, .then = telling("back")});
    tween(box, 1, {.y = 100}, {.ease = ease::linear, .repeat = Motion::ENDLESS});
    // At 1.2 `x` is on its way back at 80, while `y` has jumped to 0 and reached 20. By 2.5 `x` is
    // home and `y` is halfway through its third pass.
    game.wait(1.2);
    EXPECT_NEAR(distance(box.position(), {80, 20}), 0, 1e-9);
    game.wait(1.3);
    stopTweens(box);
    game.wait(1.2);
    EXPECT_EQ(box.position(), (Point{0, 50}));
    EXPECT_THAT(story, ElementsAre("back"));
}

TEST_F(Time, AutoAlphaSetsVisibilityAndAMatrixIsReached) {
    Container& box = addBox(stage(), "box", {});
    const Matrix skewedMirror{-2, 0.5, 1, 3, 40, 50};
    tween(box, 1, {.autoAlpha = 0, .matrix = skewedMirror});
    game.wait(0.9);
    // Fading out hides the box only at the very end; fading in shows it at once, before any time
    // has passed.
    EXPECT_TRUE(box.visible);
    game.wait(0.1);
    EXPECT_FALSE(box.visible);
    // Compares where a point lands, since the matrix is reached only up to rounding.
    EXPECT_NEAR(distance(box.matrix().map(Point{7, 9}), skewedMirror.map(Point{7, 9})), 0, 1e-9);
    tween(box, 1, {.autoAlpha = 1});
    EXPECT_TRUE(box.visible);
}

} // namespace
} // namespace larkmoor
