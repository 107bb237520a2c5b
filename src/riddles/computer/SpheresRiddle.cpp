/*
 * Plays a row of sliding puzzles on a ring of numbered bases. Joining the stage runs setup, which
 * draws board_ afresh: lines first, then bases, then spheres, so that each layer lies over the one
 * before. A tap leads to makeMove, which lets board_ judge and record the slide and only then
 * moves the picture. A solved board brings the next through nextProb, until the last one hides the
 * riddle and tells the stage.
 */
#include "riddles/computer/SpheresRiddle.hpp"

#include "platform/assets/Library.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/time/Tweens.hpp"

namespace larkmoor {

namespace {

constexpr std::size_t BOARDS_PLAYED = 4;
constexpr double RING_RADIUS = 100;
constexpr double LABEL_DISTANCE = 34;
constexpr double LINE_WIDTH = 4;

std::shared_ptr<Clip> makeNumbered(const std::string& symbol, std::size_t number, Point at) {
    auto piece = makeSymbol(symbol);
    piece->child<TextField>("number").setText(std::to_string(number));
    piece->moveTo(at);
    return piece;
}

} // namespace

SpheresRiddle::SpheresRiddle() {
    whenJoined({this, &SpheresRiddle::setup});
}

void SpheresRiddle::setup() {
    removeChildren();
    drawLines();
    for (std::size_t base = 0; base < board_.numTiles(); ++base) {
        addBase(base);
    }
    // Starts at 1, since base 0 has no sphere of its own: there is one sphere fewer than there are
    // bases.
    for (std::size_t sphere = 1; sphere < board_.numTiles(); ++sphere) {
        addSphere(sphere);
    }
    setTakesTaps(true);
}

void SpheresRiddle::drawLines() {
    Path lines;
    for (const auto [from, to] : board_.lines()) {
        lines.line(placeOf(from), placeOf(to));
    }
    Shape& drawing = addChild(std::make_shared<Shape>());
    // One path, stroked at widths 12, 4 and 1. The narrow strokes must come last, or the wide one
    // would cover them.
    drawing.stroke(lines, Colour{0x7fd0e4, 0.12}, 3 * LINE_WIDTH);
    drawing.stroke(lines, Colour{0x5c9ca0}, LINE_WIDTH);
    drawing.stroke(lines, Colour{0xc8fff0, 0.7}, LINE_WIDTH / 4);
}

void SpheresRiddle::addBase(std::size_t base) {
    const double angle = 90 + 360 * double(base) / double(board_.numTiles());
    addChild(makeNumbered("SphereBase", base, placeOf(base)))
        .child<TextField>("number")
        .moveTo(Matrix::rotation(angle).map(Point{LABEL_DISTANCE, 0}));
}

void SpheresRiddle::addSphere(std::size_t sphere) {
    Clip& ball = addChild(makeNumbered("Sphere", sphere, placeOf(board_.baseOf(sphere))));
    ball.name = "sphere" + std::to_string(sphere);
    ball.listen(events::TAP, {this, [this, sphere, &ball] { makeMove(sphere, ball); }});
}

Point SpheresRiddle::placeOf(std::size_t base) const {
    // Spreads the bases evenly. With 6 tiles, base 0 stands at 3 * 180 / 6 = 90 degrees and base 1
    // at 150.
    const double angle = double(2 * base + 3) * 180 / double(board_.numTiles());
    return Matrix::rotation(angle).map(Point{RING_RADIUS, 0});
}

void SpheresRiddle::makeMove(std::size_t sphere, DisplayObject& ball) {
    // Read before the slide, which changes what baseOf answers.
    const Point from = placeOf(board_.baseOf(sphere));
    if (!board_.slide(sphere)) {
        return;
    }
    const Point to = placeOf(board_.baseOf(sphere));
    // A ball tapped again while still gliding sets off from the base it was bound for, not from
    // where it is drawn.
    ball.moveTo(from);
    tween(ball, 0.5, {.x = to.x, .y = to.y}, {.ease = ease::quintOut});
    if (!board_.isSolved()) {
        return;
    }
    // No move may be made on a solved board during the pause; setup lets taps in again.
    setTakesTaps(false);
    if (which_ + 1 < BOARDS_PLAYED) {
        delayedCall(1, {this, &SpheresRiddle::nextProb});
    } else {
        visible = false;
        run().stage().dispatch(SOLVED);
    }
}

void SpheresRiddle::nextProb() {
    board_ = SphereBoard(spherePuzzles()[++which_]);
    setup();
}

} // namespace larkmoor
