/*
 * Builds the rope game's pictures from outlines made in code. The map's cells are gathered into
 * one path for each colour and painted into a bitmap. The rope and the hook's ring follow the
 * player's state, so their drawing is cleared and made again at each call. The ball, goal and
 * skull are shapes laid out round an origin, for the caller to place.
 */
#include "extra/first/rope/RopeArt.hpp"

namespace larkmoor::rope {

namespace {

constexpr double RING_LINE = 4;

bool isWallCell(int column, int row) {
    return GetMapVal(column, row) == Cell::Wall;
}

/// The map's outlines, one for each colour.
struct MapPaths {
    Path walls;
    Path joints;
    Path ledges;
    Path hooks;

    // Looks only left and up, so that a seam between two walls is drawn once: of walls in columns
    // 4 and 5, column 5 draws it. At the map's left and top edges this asks GetMapVal for -1,
    // which it has to answer.
    void addWall(int column, int row) {
        const double x = column * PANEL_LEN;
        const double y = row * PANEL_LEN;
        walls.rect({x, y, PANEL_LEN, PANEL_LEN});
        if (isWallCell(column - 1, row)) {
            joints.rect({x, y, 1, PANEL_LEN});
        }
        isWallCell(column, row - 1) ? joints.rect({x, y, PANEL_LEN, 1})
                                    : ledges.rect({x, y, PANEL_LEN, 3});
    }

    void addHook(Point centre) {
        hooks.line(centre - Point{8, 0}, centre + Point{8, 0});
        hooks.line(centre - Point{0, 8}, centre + Point{0, 8});
    }
};

} // namespace

std::shared_ptr<Bitmap> drawMap() {
    MapPaths paths;
    for (int row = 0; row < MAP_NUM_Y; ++row) {
        for (int column = 0; column < MAP_NUM_X; ++column) {
            if (isWallCell(column, row)) {
                paths.addWall(column, row);
            } else if (GetMapVal(column, row) == Cell::Hook) {
                paths.addHook(centreOf(column, row));
            }
        }
    }
    Shape art;
    // Later fills cover earlier ones: the walls come first or they would hide the rest, and a
    // ledge hides the top 3 pixels of a seam that meets it.
    art.fill(paths.walls, Colour{0x444444});
    art.fill(paths.joints, Colour{0x2c2c2c});
    art.fill(paths.ledges, Colour{0x7c7c7c});
    art.stroke(paths.hooks, WHITE, 8, Cap::None);
    constexpr double AS_THE_COMPUTER_SHOWS_IT = BitmapData::SHARP * 0.8;
    auto map = std::make_shared<Bitmap>(MAP_W, MAP_H, AS_THE_COMPUTER_SHOWS_IT);
    map->data->fill(map->data->rect(), BLACK);
    map->data->draw(art);
    return map;
}

void drawRope(Shape& drawing, const Player& player) {
    drawing.clear();
    if (const auto& hook = player.hook()) {
        drawing.stroke(Path().circle(*hook, 16), WHITE, RING_LINE);
    }
    if (const auto& rope = player.rope()) {
        Path line;
        // The first node is known by its address, so the loop must take nodes by reference; a copy
        // would never match.
        for (const SPoint& node : *rope) {
            &node == rope->data() ? line.moveTo(node.pos) : line.lineTo(node.pos);
        }
        drawing.stroke(line, WHITE, 8);
    }
}

std::shared_ptr<Shape> drawBall() {
    auto ball = std::make_shared<Shape>();
    // Half the line, 2, comes off the radius, so that the ring's outer edge is PANEL_LEN / 2 from
    // the centre.
    ball->stroke(Path().circle({}, PANEL_LEN / 2.0 - 2), WHITE, RING_LINE);
    ball->fill(Path().circle({}, 2), WHITE);
    return ball;
}

std::shared_ptr<Shape> CreateGoalGraphic() {
    auto ring = std::make_shared<Shape>();
    ring->stroke(Path().circle({0, -6}, 16), Colour{0xffff00}, RING_LINE);
    ring->glow = Glow{{0xff0000}};
    ring->blend = Blend::Add;
    ring->window = Rect{-24, -48, 48, 64};
    return ring;
}

std::shared_ptr<Shape> drawSkull(Colour colour) {
    auto skull = std::make_shared<Shape>();
    skull->fill(Path().roundedRect({-31, -34, 62, 54}, 25).roundedRect({-18, 8, 36, 26}, 6),
                colour);
    skull->fill(
        Path().circle({-13, -3}, 9).circle({13, -3}, 9).polygon({{0, 6}, {5, 16}, {-5, 16}}),
        BLACK);
    // The teeth end on the jaw's lower edge, 8 + 26 = 34, and have no caps to stick out below it.
    for (const double x : {-8, 0, 8}) {
        skull->stroke(Path().line({x, 23}, {x, 34}), BLACK, 2.5, Cap::None);
    }
    return skull;
}

} // namespace larkmoor::rope
