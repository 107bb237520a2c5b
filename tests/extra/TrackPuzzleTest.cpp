/*
 * Checks the sliding track puzzle on two levels. The first tests step a bare TrackBoard and
 * compare exact cells, places and frame counts; those on the TrackPuzzle fixture play the whole
 * mini-game by taps. There start() opens a fresh puzzle whose callback appends to one list, so a
 * test sees both what was reported and how often. A finished run is reported only at a tap.
 */
#include "MiniGameTest.hpp"
#include "extra/first/track/SlidePuzzle.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/TextField.hpp"
#include "platform/graphics/TextLayout.hpp"

namespace larkmoor {
namespace {

using track::Panel;
using track::TrackBoard;
using State = TrackBoard::State;
using enum Panel;

/// Gives the number of frames until the run ended.
int runOut(TrackBoard& board) {
    int frames = 0;
    for (; board.state() == State::Playing; ++frames) {
        board.step();
    }
    return frames;
}

TEST(TrackBoard, TheWalkerTakesEveryKindOfTileIn241FramesAndWinsShortOfTheEdge) {
    // Round a loop that passes the cross both ways.
    TrackBoard board({LeftRight, LeftRight, LeftBottom, None,    //
                      RightBottom, LeftRight, Cross, LeftBottom, //
                      TopBottom, Cross, TopRight, LeftTop,       //
                      TopRight, LeftRight, Cross, LeftRight});
    std::vector<int> cells;
    for (int tile = 0; tile < 14; ++tile) {
        cells.push_back(board.walkerCell().value_or(-1));
        for (int frame = 0; frame < 241; ++frame) {
            const Point before = board.walker();
            board.step();
            ASSERT_LT(distance(before, board.walker()), 0.7);
        }
    }
    EXPECT_THAT(cells, ElementsAre(0, 1, 2, 6, 10, 11, 7, 6, 5, 4, 8, 12, 13, 14));
    // He is on cell 15 by now. A straight tile takes 241 frames from side to side, so a run that
    // ends within 210 more is won before the edge.
    EXPECT_LE(runOut(board), 210);
    EXPECT_EQ(board.state(), State::Cleared);
}

TEST(TrackBoard, HeCrashesAtASideWithoutTrackAtTheGapAndAtTheBoardsEdge) {
    struct Case {
        Panel second;
        int frames;
        Point place;
    };
    // The first tile takes 241 frames and the next step finds no track: 242. Tiles are 80 wide, so
    // that one ends at x 310; LeftTop leads out over the top at 310 + 40 and 95 - 40, after 2 *
    // 241 + 1 frames.
    for (const auto& [second, frames, place] :
         {Case{TopBottom, 242, {310, 95}}, Case{RightBottom, 242, {310, 95}},
          Case{None, 242, {310, 95}}, Case{LeftTop, 483, {350, 55}}}) {
        TrackBoard::Layout layout{LeftRight, second};
        // When the second cell is itself the gap, the last one gets a track, so that the two never
        // both hold None.
        layout.back() = second == None ? Cross : None;
        TrackBoard board(layout);
        EXPECT_EQ(runOut(board), frames);
        EXPECT_EQ(board.state(), State::Crashed);
        EXPECT_EQ(board.walker(), place);
    }
}

TEST(TrackBoard, OnlyATileBesideTheGapSlidesAndItCarriesTheWalker) {
    TrackBoard board({LeftRight, Cross, Cross, Cross, None});
    // With the gap at 4, cells 1 and 9 touch it only at a corner, 3 ends the row above although
    // its index is next, and 4 is the gap itself.
    for (const int cell : {1, 3, 4, 9}) {
        EXPECT_FALSE(board.slide(cell)) << cell;
    }
    EXPECT_TRUE(board.slide(0));
    board.step();
    EXPECT_EQ(board.gap(), 0);
    EXPECT_EQ(board.walker().y, 175);
}

TEST(TrackBoard, AShuffleKeepsTheFirstTileAndPutsTheGapAnywhereElse) {
    Random random(1);
    std::set<int> gaps;
    for (int round = 0; round < 200; ++round) {
        const auto layout = TrackBoard::shuffled(random);
        ASSERT_EQ(layout.front(), LeftRight);
        gaps.insert(TrackBoard(layout).gap());
    }
    EXPECT_EQ(gaps.size(), 15);
}

class TrackPuzzle : public MiniGameTest {
protected:
    /// Unlike a room it leaves the puzzle standing, so that a second report would be heard.
    SlidePuzzle& start() {
        container->removeChildren();
        auto& puzzle = open<SlidePuzzle>("track-puzzle", "SlidePuzzle");
        puzzle.init({this, [this](std::string_view result) { results.emplace_back(result); }});
        return puzzle;
    }

    /// The label beside the goal shows the word whole, on one line.
    void expectLabel(std::string_view word) {
        const auto fields = game.texts();
        const auto label = std::ranges::find(fields, word, &TextField::text);
        ASSERT_NE(label, fields.end()) << word;
        EXPECT_TRUE((*label)->fits()) << word;
        const auto& layout = dynamic_cast<const TextLayout&>(*(*label)->content());
        // Two lines would take about twice the font size; at size 20 the limit is 30.
        EXPECT_LT(layout.extent().height, 1.5 * (*label)->style().size) << word;
    }

    Record results;
};

TEST_F(TrackPuzzle, AnyShuffleIsWonBySlidingAlsoAfterTheWalkerHasTurned) {
    int turned = 0;
    for (int round = 0; round < 12; ++round) {
        const TrackBoard& board = start().board();
        expectLabel("Goal");
        // A turning tile must open to the left to let him in. After 242 frames he has just entered
        // it, so the solution has to start from there.
        if (board.at(1) == LeftTop || board.at(1) == LeftBottom) {
            game.waitFrames(242);
            ++turned;
        }
        play("solve track-puzzle");
        expectLabel("Clear!");
        game.tap(STAGE_CENTRE);
        EXPECT_THAT(std::exchange(results, {}), ElementsAre("win"));
    }
    EXPECT_GT(turned, 0);
}

TEST_F(TrackPuzzle, ACrashIsReportedOnceAtTheNextTap) {
    const TrackBoard& board = start().board();
    game.tap(Point{20, 20});
    game.waitUntil([&] { return board.state() == State::Crashed; }, "a crash", 200);
    game.wait(1);
    EXPECT_THAT(results, IsEmpty());
    game.tap(Point{20, 20});
    game.tap(Point{20, 20});
    EXPECT_THAT(results, ElementsAre("lost"));
}

TEST_F(TrackPuzzle, TheSkipButtonWinsOnceEvenAfterACrash) {
    const TrackBoard& board = start().board();
    game.wait(102);
    EXPECT_EQ(board.state(), State::Crashed);
    game.tap("_Unlock");
    EXPECT_THAT(results, ElementsAre("win"));
}

TEST_F(TrackPuzzle, TheWalkerWaitsWhileThePuzzleIsOffTheStage) {
    const TrackBoard& board = start().board();
    container->removeFromParent();
    game.wait(5);
    run().stage().addChild(container);
    game.waitFrames(30);
    // He starts at x 230 and moves a third of a pixel a frame, which makes 10 in 30 frames; the
    // five seconds off the stage add nothing.
    EXPECT_EQ(board.walker(), (Point{240, 95}));
}

} // namespace
} // namespace larkmoor
