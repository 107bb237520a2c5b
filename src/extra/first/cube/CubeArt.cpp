#include "extra/first/cube/CubeArt.hpp"

#include <cmath>

namespace larkmoor::glimmerbox {

namespace {

constexpr double BEAM_LINE = 4;
constexpr double CUBE_LINE = 2;
constexpr std::array NEAR_FACES{U, R, F};

/// Columns are a whole number apart, a hair less than six steps. Beams are drawn that hair
/// narrower, so that their lines run straight on from cell to cell.
Point beamStep(Dir dir) {
    return {step(dir).x * OFFSET_X / (6 * step(R).x), step(dir).y};
}

/// Tiles cover the plane exactly once.
Path tileAround(Point c) {
    constexpr double CORNER = 55;
    constexpr double SHOULDER = OFFSET_X - CORNER;
    return Path().polygon({{c.x - CORNER, c.y},
                           {c.x - SHOULDER, c.y - OFFSET_Y},
                           {c.x + SHOULDER, c.y - OFFSET_Y},
                           {c.x + CORNER, c.y},
                           {c.x + SHOULDER, c.y + OFFSET_Y},
                           {c.x - SHOULDER, c.y + OFFSET_Y}});
}

/// The two near faces that lie along that axis.
std::array<Dir, 2> sidesOf(Dir axis) {
    if (axis == U || axis == D) {
        return {R, F};
    }
    return {U, axis == L || axis == R ? F : R};
}

/// Draws the parts of one cell. A block shows as a hexagon whose corners lie a step from its
/// centre in each of the six directions.
struct BlockPen {
    Point centre;

    Point corner(Dir dir) const { return centre + beamStep(dir); }

    void junction(Shape& into) const {
        into.fill(
            Path().polygon({corner(U), corner(B), corner(R), corner(D), corner(F), corner(L)}),
            WHITE);
    }

    /// The outline between a near face and a far one.
    void outline(Shape& into, Dir near, Dir far) const {
        into.stroke(Path().line(corner(near), corner(far)), BLACK, BEAM_LINE);
    }

    /// The edge that runs along a near direction, between the other two near faces.
    void ridge(Shape& into, Dir along) const {
        into.stroke(Path().line(centre, corner(-along)), BLACK, BEAM_LINE);
    }

    void arm(Shape& into, Dir dir) const {
        const auto [a, b] = sidesOf(dir);
        const bool isNear = facesViewer(dir);
        const Point one = corner(isNear ? -a : a);
        const Point other = corner(isNear ? -b : b);
        const Point middle = isNear ? centre : corner(dir);
        const Point length = beamStep(dir) * 4; // past the tile's border
        into.fill(Path().polygon({one, one + length, middle + length, other + length, other}),
                  WHITE);
        for (const Point from : {one, middle, other}) {
            into.stroke(Path().line(from, from + length), BLACK, BEAM_LINE);
        }
    }
};

void Reset_Graphic_Normal(const BlockPen& pen, CellCode code, Shape& back, Shape& front) {
    pen.junction(back);
    for (const Dir near : NEAR_FACES) {
        for (const Dir side : sidesOf(near)) {
            if (!code.hasArm(near) && !code.hasArm(-side)) {
                pen.outline(back, near, -side);
            }
        }
    }
    for (const Dir dir : {U, R, F, D, L, B}) {
        if (code.hasArm(dir)) {
            pen.arm(facesViewer(dir) ? front : back, dir);
        }
    }
    for (const Dir along : NEAR_FACES) {
        if (const auto [a, b] = sidesOf(along); code.hasArm(a) == code.hasArm(b)) {
            pen.ridge(back, along);
        }
    }
}

void Reset_Graphic_Cross(const BlockPen& pen, CellCode code, Shape& back, Shape& front) {
    const Dir beam = code.frontBeam();
    const auto [a, b] = sidesOf(beam);
    pen.junction(front);
    pen.arm(front, beam);
    pen.arm(front, -beam);
    pen.outline(front, a, -b);
    pen.outline(front, b, -a);
    pen.ridge(front, beam);

    pen.arm(back, code.backBeam());
    pen.arm(back, -code.backBeam());
}

/// Where an axis of the cube points: on the screen, and away from the viewer.
struct Seen {
    Point flat;
    double depth;
};

Seen seenAtRest(Dir dir) {
    constexpr double SLANT = 1 / std::numbers::sqrt2;
    constexpr std::array<Seen, DIRS.size()> AXES{{{{-SLANT, 0.5}, -0.5},
                                                  {{SLANT, -0.5}, 0.5},
                                                  {{-SLANT, -0.5}, 0.5},
                                                  {{SLANT, 0.5}, -0.5},
                                                  {{0, -SLANT}, -SLANT},
                                                  {{0, SLANT}, SLANT}}};
    return AXES[dir];
}

/// The cube's three axes, part of the way through a roll.
std::array<Seen, 3> axesOf(const Player& cube) {
    const Roll& roll = cube.roll();
    const double angle = toRadians(90 * cube.progress());
    const auto turned = [&](Dir from, Dir to) {
        const Seen a = seenAtRest(from);
        const Seen b = seenAtRest(to);
        return Seen{a.flat * std::cos(angle) + b.flat * std::sin(angle),
                    a.depth * std::cos(angle) + b.depth * std::sin(angle)};
    };
    return {turned(roll[0], roll[1]), turned(roll[1], roll[2]),
            seenAtRest(thirdAxis(roll[0], roll[1]))};
}

void drawPlate(Shape& shape, const Path& outline, Colour colour, double line) {
    shape.fill(outline, colour);
    shape.stroke(outline, BLACK, line);
}

} // namespace

void drawBlock(const HexBlock& block, Shape& back, Shape& front) {
    const BlockPen pen{block.centre()};
    const CellCode code = block.code();
    (code.isCrossing() ? Reset_Graphic_Cross : Reset_Graphic_Normal)(pen, code, back, front);
    back.cutTo(tileAround(block.centre()));
    front.cutTo(tileAround(block.centre()));
}

void drawGoalMark(Shape& shape, const Connection& goal, Dir plane) {
    const BlockPen pen{goal.cell->centre()};
    const auto [a, b] = sidesOf(plane);
    drawPlate(shape,
              Path().polygon({pen.centre, pen.corner(-a), pen.corner(plane), pen.corner(-b)}),
              {0xffff00}, BEAM_LINE);
}

void drawCube(Shape& shape, const Player& cube, const HexBlock* leftOut) {
    constexpr double HALF = BLOCK_W / 2;
    const auto axes = axesOf(cube);
    shape.clear();
    for (std::size_t i = 0; i < axes.size(); ++i) {
        // Of the two faces across each axis, the nearer one shows.
        const Point middle = cube.centre() + axes[i].flat * (axes[i].depth < 0 ? HALF : -HALF);
        const Point a = axes[(i + 1) % axes.size()].flat * HALF;
        const Point b = axes[(i + 2) % axes.size()].flat * HALF;
        drawPlate(shape,
                  Path().polygon({middle + a + b, middle + a - b, middle - a - b, middle - a + b}),
                  {0xff0000}, CUBE_LINE);
    }
    if (leftOut != nullptr) {
        const Point centre = leftOut->centre();
        shape.cutTo(tileAround(centre).rect(Rect::between(centre, centre).grown(4 * OFFSET_X)));
    }
}

} // namespace larkmoor::glimmerbox
