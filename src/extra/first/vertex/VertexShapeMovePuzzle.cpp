/*
 * Runs the levels in turn by handing each one nextLevel as its completion callback, so that
 * finishing a level replaces it with the next. After the last, the container is left empty and the
 * caller is told instead.
 */
#include "extra/first/vertex/VertexShapeMovePuzzle.hpp"

#include "extra/first/vertex/VertexShapeMovePuzzleManager.hpp"
#include "platform/assets/Library.hpp"

#include <fmt/core.h>

namespace larkmoor {

namespace {

/// For each level, the corners of the shape to be made. The first two levels have theirs in their
/// art.
const std::vector<std::vector<Point>>& goals() {
    // clang-format off
    static const std::vector<std::vector<Point>> TABLE{
        {},
        {},
        {{148.15, 314.5}, {315.55, 314.5}, {300, 109}, {-44, 160}, {445, 180}},
        {{148.15, 314.5}, {315.55, 314.5}, {84, 26}, {273, 349}, {46, 185}, {306, 100}},
        {{182.15, 292.5}, {315.55, 93.55}, {74, 24}, {71, 266}, {301, 234}, {210, -1}, {17, 155}},
        {{149.15, 69.55}, {427.55, 205.55}, {135, 172}, {271, 279}, {341, 37}, {32, 18}, {74, 134}},
    };
    // clang-format on
    return TABLE;
}

} // namespace

VertexShapeMovePuzzle::VertexShapeMovePuzzle(Callback gameCompleted)
    : gameCompleted_(std::move(gameCompleted)) {
    whenJoined({this, &VertexShapeMovePuzzle::nextLevel});
}

void VertexShapeMovePuzzle::nextLevel() {
    removeChildren();
    if (levelsShown_ == goals().size()) {
        gameCompleted_();
        return;
    }
    // The count goes up as the row is taken, so that row 0 goes with the symbol ending in Lev01,
    // and row 2, the first with corners of its own, with Lev03.
    const std::vector<Point>& goal = goals()[levelsShown_++];
    const std::string symbol = fmt::format("VertexShapeMovePuzzle_Lev{:02}", levelsShown_);
    auto& level = addChild(makeSymbol<VertexShapeMovePuzzleManager>(symbol));
    level.name = symbol;
    level.init(goal, {this, &VertexShapeMovePuzzle::nextLevel});
}

} // namespace larkmoor
