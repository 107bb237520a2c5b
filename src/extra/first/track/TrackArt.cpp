/*
 * Draws the track puzzle's tiles, lamps and crash mark as layered shapes. Outlines are made by
 * painting a dark shape first and a smaller or thinner one over it, so the order of the fills and
 * strokes matters. A tile's track is worked out from the sides that hasTrack reports, so art and
 * rules cannot disagree.
 */
#include "extra/first/track/TrackArt.hpp"

namespace larkmoor::track {

namespace {

constexpr Colour INK{0x151823};
constexpr Colour TRACK{0xf0f2f0};
constexpr double TRACK_WIDTH = 10;
constexpr double OUTLINE = 1.4;
constexpr Rect FACE{0, 0, TrackBoard::TILE, TrackBoard::TILE};

Gradient downward(Colour top, Colour bottom) {
    return {Gradient::Kind::Linear, {}, {0, FACE.height}, {{0, top}, {1, bottom}}};
}

Path trackOf(Panel panel) {
    Path track;
    // Taken two at a time, the sides make one line, or the cross's two.
    bool starts = true;
    // Relies on opposite sides being neighbours in DIRECTIONS and on a tile having an even number
    // of them. The cross gives up to down, then left to right; RightBottom gives (40, 80) to (40,
    // 40) to (80, 40). In another order the cross would become two bends.
    for (const Direction side : DIRECTIONS) {
        if (hasTrack(panel, side)) {
            const Point end = FACE.centre() + stepToward(side) * (FACE.width / 2);
            starts ? track.moveTo(end) : track.lineTo(FACE.centre()).lineTo(end);
            starts = !starts;
        }
    }
    return track;
}

std::shared_ptr<Shape> drawLamp(double radius, Colour glint, Colour body) {
    auto lamp = std::make_shared<Shape>();
    const Point lit = Point{-1, -1} * (radius / 3);
    lamp->fill(Path().circle({}, radius), INK);
    lamp->fill(Path().circle({}, radius - OUTLINE),
               Gradient{Gradient::Kind::Radial, lit, {radius / 2, 0}, {{0, glint}, {1, body}}});
    return lamp;
}

} // namespace

std::shared_ptr<Shape> drawPanel(Panel panel) {
    constexpr double ROUNDING = 7;
    auto tile = std::make_shared<Shape>();
    const Path rim = Path().roundedRect(FACE, ROUNDING);
    if (panel == Panel::None) {
        tile->fill(rim, Colour{0x20b0b0, 0.2});
        return tile;
    }
    const Path plate = Path().roundedRect(FACE.grown(-8), ROUNDING / 2);
    tile->fill(rim, INK);
    tile->fill(Path().roundedRect(FACE.grown(-OUTLINE), ROUNDING - OUTLINE),
               downward({0xbcc2c4}, {0x8e979c}));
    tile->fill(plate, downward({0x4a5258}, {0x626b70}));
    tile->stroke(plate, Colour{INK.rgb, 0.6}, 1);
    // The dark stroke is 12.8 wide and the light one 10, which leaves 1.4 on either side. Without
    // caps the track stops at the tile's edge, where the neighbour's begins.
    tile->stroke(trackOf(panel), INK, TRACK_WIDTH + 2 * OUTLINE, Cap::None);
    tile->stroke(trackOf(panel), TRACK, TRACK_WIDTH, Cap::None);
    return tile;
}

std::shared_ptr<Shape> drawWalker() {
    return drawLamp(TrackBoard::WALKER_RADIUS, {0x9fd4ff}, {0x1c54f0});
}

std::shared_ptr<Shape> drawGoalPoint() {
    return drawLamp(TrackBoard::GOAL_RADIUS, {0xccffc0}, {0x14c03c});
}

std::shared_ptr<Shape> drawCrashCross() {
    constexpr double WIDTH = 5;
    auto cross = std::make_shared<Shape>();
    // Both lines share one path, so that the ink of the second does not cut through the red of the
    // first.
    const Path lines = Path().line({-10, -10}, {10, 10}).line({10, -10}, {-10, 10});
    cross->stroke(lines, INK, WIDTH + 2 * OUTLINE);
    cross->stroke(lines, Colour{0xff2a1c}, WIDTH);
    return cross;
}

} // namespace larkmoor::track
