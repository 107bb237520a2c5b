/*
 * Stacks the beams and the cube so that the cube can pass behind, between or before them. The
 * constructor draws the beams and the goal once; showCube() redraws only the cube's copies and
 * puts each into the container of its layer.
 */
#include "extra/first/cube/StageView.hpp"

#include "extra/first/cube/CubeArt.hpp"

namespace larkmoor::glimmerbox {

StageView::StageView(const Surfaces& surfaces, Dir goalPlane)
    : leaving_(std::make_shared<Shape>()), entering_(std::make_shared<Shape>()) {
    const auto addLayer = [this] { return &addChild(std::make_shared<Container>()); };
    // The order of these calls is the drawing order, from the back forwards, and must match what
    // Layer promises.
    cubeLayers_[std::size_t(Layer::Back)] = addLayer();
    Container* back = addLayer();
    cubeLayers_[std::size_t(Layer::Middle)] = addLayer();
    Container* front = addLayer();
    cubeLayers_[std::size_t(Layer::Front)] = addLayer();

    // Every shape stays at the origin: were each placed by itself, the screen would round each
    // differently, and their cut edges would no longer meet.
    for (const HexBlock& block : surfaces.blocks()) {
        if (!block.code().isEmpty()) {
            drawBlock(block, back->addChild(std::make_shared<Shape>()),
                      front->addChild(std::make_shared<Shape>()));
        }
    }
    // Added after the blocks, so the mark lies over the back beams.
    drawGoalMark(back->addChild(std::make_shared<Shape>()), surfaces.goal(), goalPlane);
}

void StageView::showCube(const Player& cube) {
    showCopy(leaving_, cube, cube.leaving());
    // Before the first move there is just the leaving copy to show.
    if (const auto& entering = cube.entering()) {
        showCopy(entering_, cube, *entering);
    }
}

void StageView::showCopy(const std::shared_ptr<Shape>& shape, const Player& cube,
                         const Player::Copy& copy) {
    drawCube(*shape, cube, copy.leftOut);
    cubeLayers_[std::size_t(copy.layer)]->addChild(shape);
}

} // namespace larkmoor::glimmerbox
