#pragma once

#include "extra/first/cube/Lattice.hpp"

#include <optional>

namespace larkmoor::glimmerbox {

class HexBlock;

/// By a direction, and then by the normal of a face.
template <class T>
using DirTable = std::array<std::array<T, DIRS.size()>, DIRS.size()>;

/// A direction along a face with that normal.
struct Way {
    Dir dir;
    Dir plane;
};

/// A place where the cube can rest: one block off a face of the beams.
struct Connection {
    const HexBlock* cell;
    /// On an arm, the way along it to the cell's border. None on a block's face or in a corner.
    std::optional<Way> outward;
    Point centre;
    Layer layer;
    /// Where one roll leads.
    DirTable<const Connection*> links{};

    /// Both ways.
    void Link(Connection& other, Way way) {
        links[way.dir][way.plane] = &other;
        other.links[-way.dir][way.plane] = this;
    }
};

} // namespace larkmoor::glimmerbox
