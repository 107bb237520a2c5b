/*
 * Builds a random graph of lights for a level and plays the taps on it. The constructor starts
 * with all lights green and scrambles them through clickIt(), the same step that a player's tap
 * takes. Colours are counted modulo 3, so the order of taps does not matter, only how often each
 * light is tapped.
 */
#include "tesselby/qv/objects/LightBoard.hpp"

#include "platform/core/Random.hpp"

#include <algorithm>
#include <array>

namespace larkmoor {

namespace {

struct Level {
    std::size_t numRows;
    std::size_t numCols;
    int scrambleSteps;
};

constexpr std::array<Level, 6> LEVELS{
    {{1, 4, 10}, {2, 3, 10}, {4, 3, 16}, {4, 4, 30}, {5, 4, 30}, {5, 5, 30}}};

/// How far a light may sit from its place in the lattice.
constexpr double RANDOM_SPACING = 0.1;

/// A spanning tree and some of the lattice's other links, but never all of them.
Graph buildPuzzle(const Level& level, Random& random) {
    Graph lattice = Graph::makeCompleteLattice(level.numRows, level.numCols);
    Graph graph = lattice.makeSpanningTree(random);
    // A level of one row has no loops, so its tree uses every link and there is nothing to add
    // back.
    if (const auto& spare = lattice.subgraphEdgesComplement; !spare.empty()) {
        // At least one spare link is left out and at least one added. In 2 rows of 3 the tree
        // takes 5 of 7 links, so of the 2 spare ones exactly one comes back. As they are in random
        // order, cutting the end is a random choice.
        const int gaps = 1 + random.below(int(spare.size()) - 1);
        graph.edges.insert(graph.edges.end(), spare.begin(), spare.end() - gaps);
    }
    for (Node& node : graph.nodes) {
        node = node + random.offset(RANDOM_SPACING);
    }
    return graph;
}

} // namespace

LightBoard::LightBoard(int level, Random& random) {
    const Level& parameters = LEVELS.at(std::size_t(level - 1));
    graph_ = buildPuzzle(parameters, random);
    numCols_ = parameters.numCols;
    colours_.assign(graph_.nodes.size(), LightColour::Green);
    // All green at first, so this scrambles at least once, and again if the taps happen to cancel
    // out.
    while (isSolved()) {
        scramblePuzzle(parameters.scrambleSteps, random);
    }
}

void LightBoard::scramblePuzzle(int steps, Random& random) {
    for (int step = 0; step < steps; ++step) {
        const auto light = std::size_t(random.below(int(colours_.size())));
        // One tap or two, since a third would bring the light and its neighbours back to where
        // they were.
        for (int taps = 1 + random.below(2); taps > 0; --taps) {
            clickIt(light);
        }
    }
}

void LightBoard::clickIt(std::size_t light) {
    increment(light);
    for (const auto [from, to] : graph_.edges) {
        if (from == light || to == light) {
            increment(from == light ? to : from);
        }
    }
}

void LightBoard::increment(std::size_t light) {
    colours_[light] = LightColour((int(colours_[light]) + 1) % 3);
}

bool LightBoard::isSolved() const {
    return std::ranges::all_of(colours_, [](LightColour it) { return it == LightColour::Green; });
}

} // namespace larkmoor
