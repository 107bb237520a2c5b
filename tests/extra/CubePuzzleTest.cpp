/*
 * Tests the cube puzzle on three levels: the graph of nodes that the cube rolls over, the scaling
 * of the stages into the view, and the puzzle played by fingers in its window. Nodes are told
 * apart by address, and the way to the goal is worked out afresh from the player's present node
 * whenever it is asked for. The window tests turn that way into a strip to press, let frames pass,
 * and then look at the player, the popups or the event that tells of the end.
 */
#include "MiniGameTest.hpp"
#include "extra/first/cube/TovaniGlimmerbox.hpp"

namespace larkmoor {
namespace {

using namespace glimmerbox;

TEST(CubeSurfaces, EveryArmMeetsItsNeighbourAndEveryLinkIsOneStepOfOneRoll) {
    for (const StageRecord& stage : stages()) {
        SCOPED_TRACE(stage.name);
        const Surfaces surfaces(stage);
        for (const HexBlock& block : surfaces.blocks()) {
            for (const Dir dir : DIRS) {
                for (const Dir plane : DIRS) {
                    const Connection* edge = block.edge({dir, plane});
                    // No edge means that the block has no arm there. An edge that exists must lead
                    // on in its own direction and plane, or the arm would stop short of its
                    // neighbour.
                    EXPECT_TRUE(edge == nullptr || edge->links[dir][plane] != nullptr);
                }
            }
            for (const Connection& node : block.nodes()) {
                // Both sets start with null, so a missing link or a roll that leads nowhere makes
                // no difference. What remains must match both ways: no link without a roll, and no
                // roll to a node that is not linked.
                std::set<const Connection*> linked{nullptr};
                std::set<const Connection*> rolledTo{nullptr};
                for (const Dir dir : DIRS) {
                    rolledTo.insert(Player::GetNextConnection(node, ROLLS[dir]));
                    for (const Connection* next : node.links[dir]) {
                        linked.insert(next);
                        EXPECT_TRUE(next == nullptr ||
                                    distance(node.centre + step(dir), next->centre) < 0.2);
                    }
                }
                EXPECT_EQ(linked, rolledTo);
            }
        }
    }
}

TEST(CubeSurfaces, CellsHaveTheirNodesOnTheRightLayers) {
    EXPECT_EQ(HexBlock({}, {"."}).nodes().size(), 6);
    EXPECT_EQ(HexBlock({}, {"UD/LR"}).nodes().size(), 42);
    const HexBlock star({}, {"FBLRUD"});
    EXPECT_EQ(std::ranges::count_if(star.nodes(), [](const auto& node) { return !node.outward; }),
              12);

    const HexBlock left({}, {"L"});
    // The same look outward from a face lands on another layer depending on the arm: Middle beside
    // an arm to the left, Back beside an arm upwards.
    EXPECT_EQ(left.face(U)->links[L][U]->layer, Layer::Middle);
    const HexBlock up({}, {"U"});
    EXPECT_EQ(up.face(L)->links[U][L]->layer, Layer::Back);
}

TEST(CubeStages, EachIsHalvedUntilItFitsAboveTheButtons) {
    std::vector<int> whole;
    for (std::size_t i = 0; i < stages().size(); ++i) {
        const double scale = stages()[i].fitInto(465, 401).a;
        // At least 0.5 means that no stage is halved more than once.
        EXPECT_GE(scale, 0.5);
        // Halving is exact in floating point, so comparing with 1 is too. The list counts stages
        // from 1: its 2 is stages()[1], which is only shifted, taking the origin to (12, -87.5).
        if (scale == 1) {
            whole.push_back(int(i) + 1);
        }
    }
    EXPECT_THAT(whole, ElementsAre(2, 3, 8, 10, 14));
    EXPECT_EQ(stages()[1].fitInto(465, 401).map(Point{}), (Point{12, -87.5}));
}

class CubePuzzle : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        openWindow();
    }

    // Sets both pointers anew. They point into the container's children and do not keep them
    // alive, so a test that empties the container has to call this before it uses them again.
    void openWindow() {
        window = &open("cube-puzzle", "Perspective3D_riddles");
        puzzle = &window->child<TovaniGlimmerbox>("_cubePuzzle");
    }

    Point inView(double x, double y) const { return puzzle->toStage().map(Point{x, y}); }
    bool isAtStart() const { return &puzzle->player().node() == &puzzle->surfaces().start(); }
    std::vector<std::size_t> wayToGoal() const {
        return playtest::rollsBetween(puzzle->player().node(), puzzle->surfaces().goal());
    }
    Point firstStrip(double y = 200) const {
        // Strips are 77.5 wide and numbered like the rolls: roll 2 is pressed at 2.5 * 77.5 =
        // 193.75, the middle of the third strip.
        return inView((double(wayToGoal().front()) + 0.5) * 77.5, y);
    }
    // With 0 frames the press and the release fall into the same frame.
    void hold(Point at, int frames) {
        input().press(at);
        game.waitFrames(frames);
        input().release(at);
    }

    Clip* window = nullptr;
    TovaniGlimmerbox* puzzle = nullptr;
};

TEST_F(CubePuzzle, AllFifteenStagesAreSolvedByPressesAndTheEndIsAnnouncedOnce) {
    count(PUZZLE_PERSPECTIVE_COMPLETED);
    for (std::size_t stage = 1; stage < 15; ++stage) {
        playtest::solveCubeStage(game);
        EXPECT_TRUE(game.showsText("Clear!") && game.showsText("Next Stage"));
        EXPECT_FALSE(game.shows("secondEntry"));
        game.tap("firstEntry");
        EXPECT_TRUE(game.showsText(stages()[stage].name));
        // The card outlasts 89 frames of a held press, which must not roll the cube, and is gone
        // one frame later.
        hold(firstStrip(), 89);
        EXPECT_TRUE(game.shows("stageCard") && isAtStart());
        game.waitFrame();
        ASSERT_FALSE(game.shows("stageCard"));
    }
    EXPECT_EQ(heard, 0);
    bool resultWasUp = false;
    // Looks at the popup at the very moment of the event. After the wait below it is up in any
    // case, so the order could no longer be told.
    container->listen(PUZZLE_PERSPECTIVE_COMPLETED,
                      {this, [&] { resultWasUp = game.shows("firstEntry"); }});
    playtest::solveCubeStage(game);
    game.wait(5);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(resultWasUp) << "the window shuts before the last result comes up";

    EXPECT_TRUE(game.showsText("First Stage"));
    game.tap("firstEntry");
    EXPECT_TRUE(game.showsText(stages().front().name));
}

TEST_F(CubePuzzle, AHeldStripRollsEveryFourFramesUntilTheFingerLiftsAnywhere) {
    const auto before = wayToGoal();
    // The strip wanted first is wanted again two rolls later. A cube that kept rolling after the
    // finger lifted would come still nearer to the goal, and the check for exactly two rolls (8
    // frames, 4 each) would fail.
    ASSERT_EQ(before[0], before[2]);
    input().press(firstStrip(440));
    input().move(inView(0, 0));
    game.waitFrames(8);
    EXPECT_FALSE(puzzle->player().isRolling());
    input().release({-5, -5});
    game.wait(1);
    EXPECT_EQ(wayToGoal().size(), before.size() - 2);
}

TEST_F(CubePuzzle, PressesOutsideTheViewOrOnAHiddenWindowRollNothing) {
    hold(firstStrip(-20), 8);
    container->addChildAt(makeSymbol("Perspective3D_riddles"), 0); // something to press on
    // The hidden window keeps its place, so the second press falls where the strip would be, with
    // the new clip beneath to receive it.
    window->visible = false;
    hold(firstStrip(), 8);
    EXPECT_TRUE(isAtStart());
}

TEST_F(CubePuzzle, ThePauseMenuFreezesARollAndRestartLeavesTheCubeAtRest) {
    const Point pause = game.await("pauseButton");
    // A finger that slides off the button and back again before lifting does not count as a tap.
    input().press(pause);
    input().move(STAGE_CENTRE);
    input().move(pause);
    input().release(pause);
    EXPECT_FALSE(game.showsText("Menu"));

    // One frame starts a roll and leaves it unfinished. A second in the menu is far longer than a
    // roll takes, so a cube still rolling afterwards was frozen.
    hold(firstStrip(), 1);
    game.tap(pause);
    game.wait(1);
    game.tap("firstEntry");
    EXPECT_TRUE(puzzle->player().isRolling() && !game.showsText("Menu"));

    game.tap(pause);
    const Point restart = game.await("secondEntry");
    input().press(restart);
    input().move(restart + Point{0, 40});
    input().move(restart);
    input().release(restart);
    EXPECT_FALSE(isAtStart()) << "the finger had slid off";
    game.tap(restart);
    EXPECT_TRUE(isAtStart() && !puzzle->player().isRolling() && !game.shows("stageCard"));
}

TEST_F(CubePuzzle, AnEntryLetsGoOfAFingerThatSlidesMoreThanHalfAGapInWholeUnits) {
    // "Restart" spans heights 215 to 279 of the view, a tenth more while it is pressed.
    const auto slide = [&](double from, double to) {
        game.tap(game.await("pauseButton"));
        game.waitFrame();
        input().press(inView(232.5, from));
        input().move(inView(232.5, to));
        input().move(inView(232.5, to));
        input().release(inView(232.5, to));
        game.waitFrame();
        const bool restarted = !game.showsText("Menu");
        if (!restarted) {
            game.tap("firstEntry");
            game.waitFrame();
        }
        return restarted;
    };
    // The cube has to leave its start first, or being there at the end would prove nothing.
    hold(firstStrip(), 1);
    game.wait(1);
    ASSERT_FALSE(isAtStart());
    EXPECT_FALSE(slide(216.2, 278.5)) << "61.8 units";
    EXPECT_TRUE(slide(216.2, 277.9)) << "60.8 units, once cut to a whole unit";
    EXPECT_TRUE(isAtStart());
}

TEST_F(CubePuzzle, ADoubleTapGoesOnOneStageWhichASecondSetUpTakesOver) {
    playtest::solveCubeStage(game);
    const Point next = game.await("firstEntry");
    // Two taps within one frame must lead one stage on, not two: the second stage is known by its
    // 9 blocks, the first by 15.
    hold(next, 0);
    hold(next, 0);
    const std::size_t parts = puzzle->children().size();

    container->removeFromParent();
    run().stage().addChild(container);
    game.wait(0.1);
    EXPECT_EQ(puzzle->surfaces().blocks().size(), 9) << "the second stage";
    EXPECT_EQ(puzzle->children().size(), parts - 2) << "all but the two popups";

    // The listener drops the window while the puzzle is still announcing its end, and the solving
    // has to come through that. Neither `puzzle` nor `window` may be used afterwards.
    container->listen(PUZZLE_PERSPECTIVE_COMPLETED,
                      {this, [this] { container->removeChildren(); }});
    play("solve cube-puzzle");
}

TEST_F(CubePuzzle, InJapaneseAStageMayBePlayedAgain) {
    // The puzzle is already open here, so the words of the result must be chosen later than its
    // set-up.
    device.device.language = "ja";
    playtest::solveCubeStage(game);
    EXPECT_TRUE(game.showsText("クリア！") && game.showsText("もう一度"));
    game.tap("secondEntry");
    EXPECT_TRUE(isAtStart() && !game.shows("stageCard"));
    EXPECT_EQ(puzzle->surfaces().blocks().size(), 15) << "the first stage";
}

TEST_F(CubePuzzle, WithoutItsSheetItStaysEmpty) {
    assets.remove("gameGUI.png");
    // The window from SetUp was built with the sheet. It has to go, so that a new one meets the
    // missing file, which is logged and leaves the puzzle without children.
    container->removeChildren();
    EXPECT_THAT(logOf([this] { openWindow(); }), HasSubstr("gameGUI.png"));
    hold(STAGE_CENTRE, 8);
    EXPECT_THAT(puzzle->children(), IsEmpty());
}

} // namespace
} // namespace larkmoor
