/*
 * Builds a grid of linked nodes and draws random spanning trees from it. makeSpanningTree()
 * returns the tree as a new graph, but leaves the unused links in the graph it was called on,
 * where each call replaces them.
 */
#include "tesselby/qv/graphs/Graph.hpp"

#include "platform/core/Random.hpp"

#include <algorithm>

namespace larkmoor {

Graph Graph::makeCompleteLattice(std::size_t numRows, std::size_t numCols) {
    Graph lattice;
    for (std::size_t row = 0; row < numRows; ++row) {
        for (std::size_t column = 0; column < numCols; ++column) {
            const std::size_t node = lattice.nodes.size();
            lattice.nodes.push_back({double(column), double(row)});
            if (column + 1 < numCols) {
                // Nodes are numbered row by row, so this link and the one below may name a node
                // that is only added later. In 2 rows of 3, node 1 is linked to 2 and 4.
                lattice.edges.push_back({node, node + 1});
            }
            if (row + 1 < numRows) {
                lattice.edges.push_back({node, node + numCols});
            }
        }
    }
    return lattice;
}

Graph Graph::makeSpanningTree(Random& random) {
    std::vector<Edge>& spare = subgraphEdgesComplement;
    spare.clear();
    for (std::vector<Edge> left = edges; !left.empty();) {
        const auto drawn = left.begin() + random.below(int(left.size()));
        spare.push_back(*drawn);
        left.erase(drawn);
    }

    Graph tree;
    tree.nodes = nodes;
    std::vector<bool> inSubgraph(nodes.size());
    inSubgraph[spare.front().from] = true;
    while (tree.edges.size() + 1 < nodes.size()) {
        // Taking the first link with just one end in the tree adds one node and can never close a
        // loop. In a connected graph there is such a link until all nodes are in.
        const auto outward = std::ranges::find_if(
            spare, [&](Edge edge) { return inSubgraph[edge.from] != inSubgraph[edge.to]; });
        inSubgraph[outward->from] = inSubgraph[outward->to] = true;
        tree.edges.push_back(*outward);
        spare.erase(outward);
    }
    return tree;
}

} // namespace larkmoor
