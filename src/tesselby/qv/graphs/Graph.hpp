#pragma once

#include "platform/core/Geometry.hpp"

#include <vector>

namespace larkmoor {

class Random;

/// A node's place, in lattice units.
using Node = Point;

/// A link between two nodes, by their numbers.
struct Edge {
    std::size_t from;
    std::size_t to;
};

struct Graph {
    std::vector<Node> nodes;
    std::vector<Edge> edges;
    /// The links that the last spanning tree left out, in random order.
    std::vector<Edge> subgraphEdgesComplement;

    /// Nodes row by row, each linked to the next across and the next down.
    static Graph makeCompleteLattice(std::size_t numRows, std::size_t numCols);

    /// A random tree over the same nodes. The graph must be connected, and have a link.
    Graph makeSpanningTree(Random& random);
};

} // namespace larkmoor
