/*
 * Builds lamps and cables when first opened, then hands each tap on a lamp to the LightBoard and
 * shows the colours that result. One index serves throughout: a node of the graph, its place, its
 * lamp in lights_ and its entry in colours(). A solved board and a skipped one both end in
 * whenSolved.
 */
#include "riddles/cable/CableRiddle.hpp"

#include "platform/Run.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "riddles/cable/TrafficLight.hpp"

#include <numeric>

namespace larkmoor {

namespace {

constexpr double BOARD_WIDTH = 440;
/// How far a cable's control point may lie from half way.
constexpr double SLACK = 50;

struct Strand {
    Point offset;
    double width;
    Colour colour;
};

/// A twin flex, bottom first: its shadow, its ink, the two cores, and the light on the upper one.
constexpr Strand FLEX[]{
    {{-2, 6}, 7, {0x070b18, 0.22}},
    {{1, 1}, 7.5, {0x12131e}},
    {{0, 0}, 3, {0x666666}},
    {{2, 2}, 3, {0x333333}},
    {{-0.3, -0.5}, 0.8, {0xffffff, 0.45}},
};

void drawCable(Shape& lineLayer, Point from, Point to) {
    // One random control point serves all the strands, so they bend together as one cable.
    const Point control = (from + to) * 0.5 + run().random().offset(SLACK);
    for (const auto& [offset, width, colour] : FLEX) {
        lineLayer.stroke(Path().moveTo(from + offset).curveTo(control + offset, to + offset),
                         colour, width);
    }
}

} // namespace

// Both names are kept as views, so their text must outlive the riddle, as string literals do.
CableRiddle::CableRiddle(int level, std::string_view activation, std::string_view success)
    : RiddleWindow("_CloseBTN"), level_(level), success_(success) {
    whenJoined({this, [this, activation] { initOn(activation); }});
}

void CableRiddle::init() {
    board_ = std::make_unique<LightBoard>(level_, run().random());
    const std::vector<Point> places = placeLights();
    // Cables are added before the lamps, so that their ends lie under them.
    for (const auto [from, to] : board_->graph().edges) {
        drawCable(addChild(std::make_shared<Shape>()), places[from], places[to]);
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        TrafficLight& light = addChild(std::make_shared<TrafficLight>());
        light.name = "light" + std::to_string(i);
        light.moveTo(places[i]);
        light.listen(events::TAP, {this, [this, i] { processClick(i); }});
        lights_.push_back(&light);
    }
    // A lamp has no disc until it is first shown a colour.
    showColours();
}

/// Round the middle of the stage.
std::vector<Point> CableRiddle::placeLights() const {
    std::vector<Point> places = board_->graph().nodes;
    const Point middle =
        std::accumulate(places.begin(), places.end(), Point{}) * (1 / double(places.size()));
    for (Point& place : places) {
        // Moves the nodes' mean to the centre and scales by the columns: with 4 of them, one unit
        // of the graph becomes 110. The board's own nodes stay as they are, since places is a
        // copy.
        place = STAGE_CENTRE + (place - middle) * (BOARD_WIDTH / double(board_->numCols()));
    }
    return places;
}

void CableRiddle::processClick(std::size_t light) {
    board_->clickIt(light);
    showColours();
    if (board_->isSolved()) {
        whenSolved();
    }
}

void CableRiddle::showColours() const {
    for (std::size_t i = 0; i < lights_.size(); ++i) {
        lights_[i]->show(board_->colours()[i]);
    }
}

void CableRiddle::whenSolved() {
    // Unlike close, this does not bring the item column back.
    visible = false;
    run().stage().dispatch(success_);
}

void CableRiddle2::init() {
    CableRiddle::init();
    growSkipButton();
}

} // namespace larkmoor
