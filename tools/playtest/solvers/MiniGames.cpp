/*
 * Plays the cube, track and rope mini-games. The first two search with shortestWay: the cube's
 * whole path is found once per stage and then rolled, while the track is planned anew for every
 * tile the walker enters, because he keeps walking as tiles are slid. The rope game is not
 * searched here but replays a fixed route, so it depends on the frame rate and on starting right
 * after the play button. Moves in the searches count from 1, cells and strips from 0.
 */
#include "playtest/solvers/MiniGames.hpp"

#include "extra/first/cube/TovaniGlimmerbox.hpp"
#include "extra/first/track/SlidePuzzle.hpp"
#include "platform/input/Input.hpp"
#include "playtest/Targets.hpp"
#include "playtest/solvers/ShortestWay.hpp"

#include <cctype>
#include <utility>

namespace larkmoor::playtest {

namespace {

using track::Direction;
using track::TrackBoard;

/// The walker's tile is to be brought to the last cell; or, if there is a `helper`, that tile is to
/// be brought in front of it.
struct TrackPlan {
    TrackBoard board;
    int walker;
    Direction exit;
    std::optional<int> helper;

    bool isSolved() const {
        // With a helper it is enough that the helper lies next to the walker's tile, on the side
        // where he leaves it; where the two lie on the board does not matter.
        return helper ? TrackBoard::nextSearch(walker, exit) == helper
                      : walker == TrackBoard::CELLS - 1;
    }

    bool slide(int move) {
        const int cell = move - 1;
        // The gap has to be read before the board slides, since the moved tile ends up there. With
        // the gap at 4, move 4 slides cell 3, and a walker on cell 3 is then on cell 4. If the
        // slide is refused, the changed numbers do no harm, as shortestWay drops that copy.
        const int gap = board.gap();
        walker = walker == cell ? gap : walker;
        helper = helper == cell ? gap : helper;
        return board.slide(cell);
    }

    // Positions that differ only in the other tiles count as the same, because isSolved looks at
    // nothing but the walker and helper. This keeps the search small.
    auto key() const { return std::tuple(walker, helper, board.gap()); }
};

/// A tile that turns the walker to the right, or at least away from the left.
int helperFor(const TrackBoard& board, Direction heading) {
    // The heading is the way the walker enters the tile. One who enters going left cannot leave to
    // the right without turning back, so he is sent down first, and a later tile can turn him
    // right.
    const Direction wanted = heading == Direction::Left ? Direction::Down : Direction::Right;
    int cell = 0;
    while (cell == board.walkerCell() || exitOf(board.at(cell), heading) != wanted) {
        ++cell;
    }
    return cell;
}

/// Lays what the walker needs next, and waits until he has left his tile.
void guideWalker(Playtest& game, const TrackBoard& board) {
    const Direction entry = board.entry();
    const auto cell = board.walkerCell();
    const auto exit = cell ? exitOf(board.at(*cell), entry) : std::nullopt;
    if (!cell || !exit) {
        throw Failure("the walker has run out of track");
    }
    // A walker who will leave to the right needs no further tile, only to have his own brought to
    // the last cell. Otherwise the helper is chosen for the way he leaves his present tile.
    const auto helper =
        exit == Direction::Right ? std::nullopt : std::optional(helperFor(board, *exit));
    const TrackPlan plan{board, *cell, *exit, helper};
    for (const int move :
         shortestWay(plan, TrackBoard::CELLS, &TrackPlan::slide, &TrackPlan::key)) {
        constexpr Point BESIDE_THE_TRACK{15, 15};
        game.tap(TrackBoard::cornerOf(move - 1) + BESIDE_THE_TRACK);
        game.waitFrames(2);
    }
    // This is read after the slides, because they may have carried the walker's own tile to
    // another cell. Comparing with the cell from before would then end the wait at once.
    const auto lastCell = board.walkerCell();
    game.waitUntil(
        [&] {
            return board.walkerCell() != lastCell || board.state() != TrackBoard::State::Playing;
        },
        "the walker to move on");
}

/// One letter for every six frames at the usual rate, found by a search over the ball's moves:
/// Left, Right, Jump, Swing; l and r are a swing with a push.
constexpr std::string_view ROPE_ROUTE =
    "JRRRRRSrRRSrSRrrrRrrrRRrrrrRrRllllLLllrrrrrRrrlllllLlLlrrrrRRrRRLlSlLlLLJLlSlllLllSLll"
    "lLlllLllSLllll.llRrrrrRrrSRrSrRrrrRRRJRRRRRRrrrRRRRRRR";
constexpr int FRAMES_A_LETTER = 6;

/// Holds the rope game's buttons. The mouse keeps the rope by sliding off its button.
class RopeHands {
public:
    RopeHands(Playtest& game, bool byMouse)
        : rope_(game.await("_ropeBTN")), steering_{{'L', game.await("_leftBTN")},
                                                   {'R', game.await("_rightBTN")},
                                                   {'J', game.await("_jumpBTN")}},
          byMouse_(byMouse) {}

    // Steering is let go first, since the mouse has to be free before it can work the rope button.
    // The rope is touched only when swinging starts or stops: in "Srr" it is taken at S and kept
    // through both r, which add a push to the right. A letter without a button, such as the dot,
    // lets go of everything.
    void hold(char letter) {
        Input& input = run().input();
        const int steerer = byMouse_ ? MOUSE : 1;
        const int thrower = byMouse_ ? MOUSE : 2;
        input.release(steeringAt_, steerer);

        const bool swings = letter == 'S' || letter == 'l' || letter == 'r';
        if (swings != std::exchange(swings_, swings)) {
            // Two fingers press to take the rope and release to drop it. The mouse presses both
            // times: released at the stage's centre it keeps the rope, released on the button it
            // drops it.
            if (swings || byMouse_) {
                input.press(rope_, thrower);
            }
            if (!swings || byMouse_) {
                input.release(swings ? STAGE_CENTRE : rope_, thrower);
            }
        }
        if (const auto button = steering_.find(char(std::toupper(letter)));
            button != steering_.end()) {
            input.press(steeringAt_ = button->second, steerer);
        }
    }

private:
    Point rope_;
    std::map<char, Point> steering_;
    bool byMouse_;
    Point steeringAt_;
    bool swings_ = false;
};

} // namespace

std::vector<std::size_t> rollsBetween(const glimmerbox::Connection& from,
                                      const glimmerbox::Connection& to) {
    // Nodes are told apart by address, and a roll that leads to no node is refused. If both ends
    // are the same node, the list comes out empty.
    struct Place {
        const glimmerbox::Connection* node;
        const glimmerbox::Connection* goal;
        bool isSolved() const { return node == goal; }
    };
    const auto roll = [](Place& place, int move) {
        place.node = glimmerbox::Player::GetNextConnection(
            *place.node, glimmerbox::ROLLS[std::size_t(move - 1)]);
        return place.node != nullptr;
    };
    std::vector<std::size_t> strips;
    for (const int move :
         shortestWay(Place{&from, &to}, int(glimmerbox::ROLLS.size()), roll, &Place::node)) {
        strips.push_back(std::size_t(move - 1));
    }
    return strips;
}

void rollCube(Playtest& game, std::size_t strip) {
    using glimmerbox::VIEW;
    // The half aims at the middle of the strip: with a view 400 wide and four rolls, strip 1 is
    // pressed at 1.5 * 400 / 4 = 150.
    const Point at = game.find("_cubePuzzle")
                         .toStage()
                         .map(Point{(double(strip) + 0.5) * VIEW.width / glimmerbox::ROLLS.size(),
                                    VIEW.centre().y});
    run().input().press(at);
    game.waitFrame();
    run().input().release(at);
    // One frame has passed during the press, so the whole call takes TOTAL_ROT_FRAME frames.
    game.waitFrames(glimmerbox::Player::TOTAL_ROT_FRAME - 1);
}

void solveCubeStage(Playtest& game) {
    const auto& puzzle = game.find<TovaniGlimmerbox>("_cubePuzzle");
    for (const std::size_t strip : rollsBetween(puzzle.player().node(), puzzle.surfaces().goal())) {
        rollCube(game, strip);
    }
}

void solveCubePuzzle(Playtest& game) {
    game.waitUntil([&] { return game.shows("_cubePuzzle/pauseButton"); }, "the cube puzzle");
    const auto& puzzle = game.find<TovaniGlimmerbox>("_cubePuzzle");
    for (std::size_t round = 0; game.shows("_cubePuzzle"); ++round) {
        if (round > glimmerbox::stages().size()) {
            throw Failure("the cube puzzle does not end");
        }
        // The path starts from the player's node, so the cube must have come to rest and the
        // stage's card must be gone before solveCubeStage reads it.
        game.waitUntil(
            [&] {
                return game.shows("firstEntry") ||
                       (!game.shows("stageCard") && !puzzle.player().isRolling());
            },
            "the cube to be free");
        if (game.shows("firstEntry")) {
            game.tap("firstEntry");
            game.waitUntil([&] { return !game.shows("stageCard"); }, "the stage's card to fade");
        }
        solveCubeStage(game);
    }
}

void solveTrackPuzzle(Playtest& game) {
    std::shared_ptr<SlidePuzzle> puzzle;
    const auto findPuzzle = [&] {
        for (DisplayObject* object : everythingOnStage()) {
            if (auto* found = dynamic_cast<SlidePuzzle*>(object); found && found->shown()) {
                // Sharing ownership keeps the board readable even if the puzzle leaves the stage
                // during play.
                puzzle = shared(*found);
            }
        }
        return puzzle != nullptr;
    };
    game.waitUntil(findPuzzle, "the track puzzle");
    while (puzzle->board().state() == TrackBoard::State::Playing) {
        guideWalker(game, puzzle->board());
    }
    if (puzzle->board().state() == TrackBoard::State::Crashed) {
        throw Failure("the walker has crashed");
    }
    game.tap(TrackBoard::GOAL);
}

void swingToGoal(Playtest& game, bool byMouse) {
    // The column slides away at a higher frame rate, at which the ball moves differently.
    game.waitUntil([] { return run().clock().frameRate() == USUAL_FRAME_RATE; }, "the usual rate");
    const Point play = game.await("_playGame");
    // Press and release follow each other with no frame between them, so that the route starts as
    // early as it can.
    run().input().press(play);
    run().input().release(play);
    RopeHands hands(game, byMouse);
    for (const char letter : ROPE_ROUTE) {
        hands.hold(letter);
        game.waitFrames(FRAMES_A_LETTER);
    }
    hands.hold('.');
    if (!game.shows("clearSign")) {
        throw Failure("the ball has missed the goal");
    }
}

void solveRopeGame(Playtest& game) {
    game.waitUntil([&] { return game.shows("_ballRopePuzzle"); }, "the rope game");
    if (!game.shows("_playGame")) {
        // From anywhere, running to the right ends in a fall and a fresh start.
        game.tap("_ropeBTN");
        run().input().keyDown(Key::Right);
        game.await("_playGame");
        run().input().keyUp(Key::Right);
    }
    swingToGoal(game, false);
    game.waitUntil([&] { return !game.shows("_ballRopePuzzle"); }, "the rope game to close");
}

} // namespace larkmoor::playtest
