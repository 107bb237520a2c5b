#pragma once

#include "tesselby/qv/graphs/Graph.hpp"

namespace larkmoor {

/// In the order in which a light goes through them.
enum class LightColour { Green, Yellow, Red };

/// The cable riddle's rules: lights on a random graph, which are all to be turned green.
///
/// It is scrambled by taps, and three taps on a light undo themselves, so it can always be solved.
class LightBoard {
public:
    /// A scrambled board, from level 1 (a row of four) to level 6 (five by five).
    LightBoard(int level, Random& random);

    /// A node for each light and an edge for each cable.
    const Graph& graph() const { return graph_; }
    std::size_t numCols() const { return numCols_; }
    const std::vector<LightColour>& colours() const { return colours_; }

    /// The light and all that are wired to it go on to their next colour.
    void clickIt(std::size_t light);
    bool isSolved() const;

private:
    void increment(std::size_t light);
    void scramblePuzzle(int steps, Random& random);

    Graph graph_;
    std::size_t numCols_;
    std::vector<LightColour> colours_;
};

} // namespace larkmoor
