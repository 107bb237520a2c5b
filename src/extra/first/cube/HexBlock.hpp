#pragma once

#include "extra/first/cube/Connection.hpp"
#include "extra/first/cube/Stages.hpp"

#include <deque>

namespace larkmoor::glimmerbox {

/// One hexagonal cell of a stage, and the part of the surface graph that lies on it.
class HexBlock {
public:
    HexBlock(Point centre, CellCode code);
    HexBlock(const HexBlock&) = delete; // its nodes point at it
    HexBlock& operator=(const HexBlock&) = delete;

    Point centre() const { return centre_; }
    CellCode code() const { return code_; }
    const std::deque<Connection>& nodes() const { return nodes_; }

    /// The node on that face of the junction block; null if an arm covers it.
    const Connection* face(Dir plane) const { return faces_[plane]; }
    /// The last node before the border on that face of that arm; null if there is no such arm.
    const Connection* edge(Way way) const { return edges_[way.dir][way.plane]; }

    /// Joins the arms that meet on the screen, whatever depths they stand for.
    void Connect(HexBlock& other, Dir dir);

private:
    /// `offset` is from the centre.
    Connection& addNode(Point offset, Layer layer, std::optional<Way> outward = {});

    void Reset_Connection_Normal();
    void Reset_Connection_Normal_Pair(Dir a, Dir b);
    Connection& addArmFace(Way way, Layer layer);

    void Reset_Connection_Cross();
    std::vector<Connection*> addBeamFace(Point offset, Way way, Layer layer, int from = -2,
                                         int to = 3);

    Point centre_;
    CellCode code_;
    std::deque<Connection> nodes_;
    std::array<Connection*, DIRS.size()> faces_{};
    DirTable<Connection*> edges_{};
};

} // namespace larkmoor::glimmerbox
