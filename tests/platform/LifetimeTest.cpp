/*
 * Checks that a clip leaving the stage, or a run being restarted, cancels whatever was still due
 * to call back. One struct subscribes to everything in its constructor and counts calls in an
 * integer that the test owns, so the count can be read after the clip is gone. The remaining tests
 * change things from inside a handler: one removes the handler's own clip, the other edits the
 * listeners during a dispatch.
 */
#include "platform/assets/Loader.hpp"
#include "platform/core/Random.hpp"
#include "platform/input/Input.hpp"
#include "platform/time/Timer.hpp"
#include "platform/time/Tweens.hpp"
#include "support/Support.hpp"

namespace larkmoor {
namespace {

using Lifetime = PlatformTest;

/// Has a hand in everything that can call back.
struct Busybody : Clip, SingleInstance<Busybody> {
    explicit Busybody(int& counter) : calls(counter) {
        recordInstance();
        run().stage().listen("news", {this, &Busybody::count});
        everyFrame({this, &Busybody::count});
        delayedCall(0.5, {this, &Busybody::count});
        timer.start();
        tween(*this, 0.5, {.x = 100}, {.then = {this, &Busybody::count}});
        // This tween has no end of its own, so only the loss of the clip can stop it.
        tween(*this, 0.5, {.y = 100}, {.delay = 0.2, .repeat = Motion::ENDLESS});
        loadMovie(assetPath("Clips"), {this, &Busybody::count});
    }
    void count() { ++calls; }

    int& calls;
    // Declared after `calls` and built before the constructor's body runs, which is why the body
    // may start it.
    Timer timer{0.02, {this, &Busybody::count}};
};

TEST_F(Lifetime, AClipThatIsDroppedTakesAllThatIsPendingWithIt) {
    int calls = 0;
    // Only a weak pointer is kept, so a pending callback that owned the clip would show as a clip
    // that does not expire.
    const std::weak_ptr<Clip> clip = shared(stage().addChild(std::make_shared<Busybody>(calls)));
    stage().removeChildren();
    EXPECT_TRUE(clip.expired());
    EXPECT_EQ(Busybody::getInstance(), nullptr);

    stage().dispatch("news");
    game.wait(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(Lifetime, AHandlerMayRemoveItsOwnClip) {
    using Trigger = std::function<void(Container&, const Callback&)>;
    const std::vector<Trigger> triggers{
        [&](Container& box, const Callback& call) {
            // The listener outlives the reference `call`, so it holds a copy.
            box.listen(events::PRESS, {&box, [call] { call(); }});
            game.tap(Point{5, 5});
        },
        [](Container&, const Callback& call) { delayedCall(0.1, call); },
        [](Container&, const Callback& call) { everyFrame(call); },
        [](Container& box, const Callback& call) { tween(box, 0.1, {.x = 1}, {.then = call}); },
        [](Container& box, const Callback& call) { tween(box, 0.1, {.x = 1}, {.onUpdate = call}); },
    };
    for (const Trigger& trigger : triggers) {
        Container& box = addBox(addBox(stage(), "room", {}), "box", {0, 0, 10, 10});
        const std::weak_ptr<Container> watched = shared(box);
        trigger(box, {&box, [&] {
                          stage().removeChildren();
                          // Reads the box after its room has left the stage: the box has to live
                          // until its handler returns.
                          story.push_back(box.name);
                      }});
        game.wait(1);
        // Exactly one entry, even for the triggers that would call again at the next frame. The
        // exchange empties the story for the next trigger.
        EXPECT_THAT(std::exchange(story, {}), ElementsAre("box"));
        EXPECT_TRUE(watched.expired());
    }
}

TEST_F(Lifetime, ADispatchWorksOnACopyOfTheListenersAndTwinsCountOnce) {
    const auto second = telling<Handler>("second");
    const auto late = telling<Handler>("late");
    // The first dispatch still reaches `second`, removed meanwhile, but not `late`. The second
    // dispatch reaches `late` once, though this handler adds it again.
    stage().listen("news", {this, [&] {
                                stage().stopListening("news", second);
                                stage().listen("news", late);
                            }});
    stage().listen("news", second);
    stage().listen("news", second);
    stage().dispatch("news");
    stage().dispatch("news");
    EXPECT_THAT(story, ElementsAre("second", "late"));
}

TEST_F(Lifetime, ANewRunKeepsNothingOfTheLastButTheSeed) {
    int calls = 0;
    const double first = run().random().real();
    run().state<int>() = 7;
    stage().addChild(std::make_shared<Busybody>(calls));
    run().input().startDrag(*Busybody::getInstance());

    game.restart();
    game.wait(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(run().state<int>(), 0);
    EXPECT_EQ(Busybody::getInstance(), nullptr);
    // The first number drawn after the restart equals the first drawn before it, hence the exact
    // comparison.
    EXPECT_EQ(run().random().real(), first);
}

} // namespace
} // namespace larkmoor
