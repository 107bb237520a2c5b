#pragma once

#include "extra/first/cube/Lattice.hpp"

#include <string_view>
#include <vector>

namespace larkmoor::glimmerbox {

/// What stands in a cell. Letters are the arms of a junction block; "FB/UD" is a crossing, with the
/// beam from F to B in front of that from U to D; "." is nothing.
struct CellCode {
    std::string_view text;

    bool isEmpty() const { return text == "."; }
    bool isCrossing() const { return text.find('/') != std::string_view::npos; }
    bool hasArm(Dir dir) const { return text.find("FBLRUD"[dir]) != std::string_view::npos; }
    /// Of a crossing: the end of each beam that faces the viewer.
    Dir frontBeam() const { return nearEnd(text.front()); }
    Dir backBeam() const { return nearEnd(text.back()); }

private:
    static Dir nearEnd(char end);
};

/// A free face of a junction block.
struct Face {
    int column;
    int row;
    Dir plane;
};

struct StageRecord {
    std::string_view name;
    Face start;
    Face goal;
    /// Each a row of cell codes, with spaces between them.
    std::vector<std::string_view> rows;

    /// By row and column.
    std::vector<std::vector<CellCode>> cells() const;
    /// Lays the stage in the middle of a room of that size, halving it as often as it takes.
    Matrix fitInto(double width, double height) const;
};

/// In the order of play.
const std::vector<StageRecord>& stages();

} // namespace larkmoor::glimmerbox
