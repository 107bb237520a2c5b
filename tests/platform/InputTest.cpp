/*
 * Sends taps, presses, moves and drags to a stage of named boxes and checks who receives them and
 * in what order. Most tests have listeners write to a shared `story`, which is compared as a list
 * and emptied by std::exchange where a test goes on to a second round. Positions are in stage
 * units, so boxes inside scaled or turned parents also test the way from the stage into an
 * object's own coordinates.
 */
#include "platform/input/Input.hpp"

#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"
#include "support/Support.hpp"

namespace larkmoor {
namespace {

struct Taps : PlatformTest {
    // Listens on the stage alone and relies on bubbling: event.target still names the object that
    // was hit, so one listener per type records them all.
    void tellOf(std::initializer_list<std::string_view> types) {
        for (const std::string_view type : types) {
            stage().listen(type, {this, [this](Event& event) {
                                      story.push_back(event.type + ' ' + event.target->name);
                                  }});
        }
    }
    static Input& input() { return run().input(); }
};

TEST_F(Taps, TheTargetIsTheInnermostTopmostClipThatTakesThem) {
    using Change = void (*)(Container & outer, Container & inner);
    // The tap at (415, 235) falls in the inner box, which covers 400 to 420 by 225 to 245 on the
    // stage. Alpha 0 does not keep an object from being tapped, but invisibility does. Turned by
    // 80 degrees, the inner box is only about 3.5 units wide and the tap misses it. A bitmap on
    // top is no target itself, so its parent takes the tap.
    const std::vector<std::pair<Change, std::string>> cases{
        {[](Container&, Container&) {}, "inner"},
        {[](Container& outer, Container&) { outer.alpha = 0; }, "inner"},
        {[](Container&, Container& inner) { inner.visible = false; }, "outer"},
        {[](Container& outer, Container&) { outer.visible = false; }, "floor"},
        {[](Container&, Container& inner) { inner.takesTaps = false; }, "outer"},
        {[](Container& outer, Container&) { outer.takesTaps = false; }, "inner"},
        {[](Container& outer, Container&) { outer.childrenTakeTaps = false; }, "outer"},
        {[](Container& outer, Container&) { outer.setTakesTaps(false); }, "floor"},
        {[](Container&, Container& inner) {
             inner.window = Rect{0, 0, 2, 2};
         },
         "outer"},
        {[](Container& outer, Container&) {
             outer.mask = std::make_shared<Shape>(Rect{0, 0, 5, 5}, WHITE);
         },
         "floor"},
        {[](Container&, Container& inner) { inner.rotationY = 80; }, "outer"},
        {[](Container& outer, Container&) { outer.addChild(std::make_shared<Bitmap>(50, 50)); },
         "outer"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        stage().removeChildren();
        addBox(stage(), "floor", STAGE_RECT);
        Container& outer = addBox(stage(), "outer", {390, 215, 50, 50});
        // The inner box is made while the arguments are evaluated, so it is in place before the
        // change is applied.
        cases[i].first(outer, addBox(outer, "inner", {10, 10, 20, 20}));
        EXPECT_EQ(game.tap(Point{415, 235}), cases[i].second) << "case " << i;
    }
}

TEST_F(Taps, ArtTakesThemWhereItIsDrawnAndAHotspotAllOver) {
    stage().addChild(loadNow(game, assetPath("Clips")));
    EXPECT_EQ(game.tap(Point{350, 200}), "ring");
    EXPECT_EQ(game.tap(Point{300, 200}), "");
    EXPECT_EQ(game.tap(Point{245, 145}), "");
    EXPECT_EQ(game.tap(Point{458, 138}), "spot");
    EXPECT_EQ(colourAt(430, 120), 0U);
}

// The capturing listener on the stage runs first, then the target's, then the stage's ordinary
// one, although that was added before the capturing one.
TEST_F(Taps, AnEventSinksBubblesAndCanBeStopped) {
    Container& outer = addBox(stage(), "outer", {0, 0, 50, 50});
    Container& inner = addBox(outer, "inner", {0, 0, 20, 20});
    stage().listen(events::TAP, telling<Handler>("stage"));
    stage().listen(events::TAP, telling<Handler>("sinking"), Phase::Capture);
    inner.listen(events::TAP, telling<Handler>("inner"));
    game.tap("inner");
    EXPECT_THAT(std::exchange(story, {}), ElementsAre("sinking", "inner", "stage"));

    // stop keeps the event from going on to the stage, but the outer box's second listener still
    // runs.
    outer.listen(events::TAP, {this, [](Event& event) { event.stop(); }});
    outer.listen(events::TAP, telling<Handler>("outer"));
    game.tap("inner");
    EXPECT_THAT(story, ElementsAre("sinking", "inner", "outer"));
}

// The press is on one box and the release on the other, so no tap follows. The release first moves
// the pointer, which gives the leave and enter before it, and afterwards the finger is gone, which
// gives the last leave.
TEST_F(Taps, ATapIsAPressAndAReleaseOnOneTarget) {
    addBox(stage(), "a", {0, 0, 50, 50});
    addBox(stage(), "b", {50, 0, 50, 50});
    tellOf({events::ENTER, events::LEAVE, events::PRESS, events::RELEASE, events::TAP});
    input().press({10, 10}, 1);
    input().release({60, 10}, 1);
    EXPECT_THAT(story, ElementsAre("@enter a", "@press a", "@leave a", "@enter b", "@release b",
                                   "@leave b"));
}

// The same two fingers are used twice. By default the second one taps nothing, and in the
// TouchPoints mode each gives its own tap.
TEST_F(Taps, FurtherFingersCountOnlyAsTouchPoints) {
    addBox(stage(), "a", {0, 0, 50, 50});
    addBox(stage(), "b", {50, 0, 50, 50});
    tellOf({events::TAP});
    const auto tapBoth = [&] {
        input().press({10, 10}, 1);
        input().press({60, 10}, 2);
        input().release({10, 10}, 1);
        input().release({60, 10}, 2);
        return std::exchange(story, {});
    };
    EXPECT_THAT(tapBoth(), ElementsAre("@tap a"));
    input().touchMode = TouchMode::TouchPoints;
    EXPECT_THAT(tapBoth(), ElementsAre("@tap a", "@tap b"));
}

// The table doubles its contents, so a drag of 260 stage units moves the piece by 130 of its own,
// from 10 to 140. The piece then covers 280 to 320 on the stage and overlaps the goal, which
// counts although it is invisible.
TEST_F(Taps, ADraggedClipKeepsItsOffsetAndCanBeTestedForOverlap) {
    Container& table = addBox(stage(), "table", {});
    table.setScale(2);
    Container& goal = addBox(stage(), "goal", {300, 300, 10, 10});
    goal.visible = false;
    Container& piece = addBox(table, "piece", {10, 10, 20, 20});
    piece.listen(events::PRESS, {this, [&] { input().startDrag(piece); }});
    piece.listen(events::RELEASE, {this, [] { input().stopDrag(); }});
    EXPECT_FALSE(piece.overlaps(goal));

    game.drag(Point{24, 28}, Point{284, 288});
    // This move comes after the release, so it must no longer carry the piece along.
    input().move({0, 0});
    EXPECT_EQ(piece.position(), (Point{140, 140}));
    EXPECT_TRUE(piece.overlaps(goal));
}

TEST_F(Taps, AButtonShowsThreeLooksAndASmallPressedLookLosesNoTap) {
    stage().addChild(loadNow(game, assetPath("Clips")));
    tellOf({events::TAP});
    // The mask keeps the top bit of each channel, which tells the three looks apart without
    // depending on exact shades.
    const auto look = [&] { return colourAt(600, 100) & 0x808080; };
    EXPECT_EQ(look(), 0x000080U);
    input().move({635, 100});
    EXPECT_EQ(look(), 0x008080U);
    input().press({635, 100});
    EXPECT_EQ(look(), 0x808080U);
    // The look has changed since the press, yet the release at the same point must still find the
    // button.
    input().release({635, 100});
    EXPECT_THAT(story, ElementsAre("@tap button"));
}

} // namespace
} // namespace larkmoor
