#include "extra/first/cube/HexBlock.hpp"

namespace larkmoor::glimmerbox {

namespace {

/// How many nodes an arm has on each face. The five between two blocks do not halve evenly.
int reachToward(Dir dir) {
    return facesViewer(dir) ? 3 : 2;
}

Layer layerBetween(Dir a, Dir b) {
    if (facesViewer(a) != facesViewer(b)) {
        return Layer::Middle;
    }
    return facesViewer(a) ? Layer::Front : Layer::Back;
}

} // namespace

HexBlock::HexBlock(Point centre, CellCode code) : centre_(centre), code_(code) {
    code.isCrossing() ? Reset_Connection_Cross() : Reset_Connection_Normal();
}

void HexBlock::Connect(HexBlock& other, Dir dir) {
    for (const Dir plane : DIRS) {
        Connection* here = edges_[dir][plane];
        Connection* there = other.edges_[-dir][plane];
        if (here != nullptr && there != nullptr) {
            here->Link(*there, {dir, plane});
        }
    }
}

Connection& HexBlock::addNode(Point offset, Layer layer, std::optional<Way> outward) {
    return nodes_.emplace_back(Connection{this, outward, centre_ + offset, layer});
}

void HexBlock::Reset_Connection_Normal() {
    for (const Dir dir : DIRS) {
        if (!code_.hasArm(dir)) {
            faces_[dir] = &addNode(step(dir), facesViewer(dir) ? Layer::Front : Layer::Back);
        }
    }
    for (const Dir a : DIRS) {
        for (const Dir b : DIRS) {
            if (a < b && a != -b) {
                Reset_Connection_Normal_Pair(a, b);
            }
        }
    }
}

/// The nodes beside one edge of the junction block. No link goes over a convex edge.
void HexBlock::Reset_Connection_Normal_Pair(Dir a, Dir b) {
    const Layer layer = layerBetween(a, b);
    if (code_.hasArm(a) && code_.hasArm(b)) {
        Connection& corner = addNode(step(a) + step(b), layer);
        corner.Link(addArmFace({a, b}, layer), {a, b});
        corner.Link(addArmFace({b, a}, layer), {b, a});
    } else if (code_.hasArm(a) || code_.hasArm(b)) {
        const Way way = code_.hasArm(a) ? Way{a, b} : Way{b, a};
        Connection& straight =
            addNode(step(a) + step(b), facesViewer(way.plane) ? layer : Layer::Back, way);
        faces_[way.plane]->Link(straight, way);
        straight.Link(addArmFace(way, layer), way);
    }
}

/// From two blocks out to the border. Gives the innermost node.
Connection& HexBlock::addArmFace(Way way, Layer layer) {
    const auto nodes = addBeamFace(step(way.plane), way, layer, 2, reachToward(way.dir));
    return *nodes.front();
}

/// The front beam runs along `a` through the centre. The back beam runs along `b` and passes under
/// it, a block further from the viewer on both other axes, which does not show on the screen.
void HexBlock::Reset_Connection_Cross() {
    const Dir a = code_.frontBeam();
    const Dir b = -code_.backBeam();
    const Dir c = thirdAxis(a, b);
    const Point backBeam = step(-a) + step(-c);
    constexpr std::size_t BEFORE_CENTRE = 1;
    constexpr std::size_t AT_CENTRE = 2;

    addBeamFace(step(c), {a, c}, Layer::Front);
    const auto farSide = addBeamFace(step(b), {a, b}, Layer::Middle);
    const auto nearSide = addBeamFace(step(-b), {a, -b}, Layer::Front);

    const auto ahead = addBeamFace(backBeam + step(a), {b, a}, Layer::Middle);
    const auto behind = addBeamFace(backBeam + step(-a), {b, -a}, Layer::Back);
    addBeamFace(backBeam + step(-c), {b, -c}, Layer::Back);

    // The two faces by which the beams touch are broken there, and end in concave corners.
    const auto farTop = addBeamFace(backBeam + step(c), {b, c}, Layer::Middle, 2, 3);
    farSide[BEFORE_CENTRE]->Link(*farTop.front(), {b, c});
    const auto nearTop = addBeamFace(backBeam + step(c), {b, c}, Layer::Front, -2, -2);
    nearTop.front()->Link(*nearSide[BEFORE_CENTRE], {b, c});

    const auto underside = addBeamFace(step(-c), {a, -c}, Layer::Middle, 1, 3);
    ahead[AT_CENTRE]->Link(*underside.front(), {a, -c});
    edges_[-a][-c] = behind[AT_CENTRE];
}

/// A linked row of nodes, `from` to `to` blocks along the way from `offset`. An end that lies
/// beyond the centre on its own side is the last node before the border there.
std::vector<Connection*> HexBlock::addBeamFace(Point offset, Way way, Layer layer, int from,
                                               int to) {
    std::vector<Connection*> row;
    for (int k = from; k <= to; ++k) {
        const Way outward{k >= 1 ? way.dir : -way.dir, way.plane};
        Connection& node = addNode(offset + step(way.dir) * k, layer, outward);
        if (!row.empty()) {
            row.back()->Link(node, way);
        }
        row.push_back(&node);
    }
    if (from < 0) {
        edges_[-way.dir][way.plane] = row.front();
    }
    if (to > 0) {
        edges_[way.dir][way.plane] = row.back();
    }
    return row;
}

} // namespace larkmoor::glimmerbox
