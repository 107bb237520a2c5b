#pragma once

#include "extra/first/cube/Player.hpp"
#include "extra/first/cube/Surfaces.hpp"
#include "platform/display/Container.hpp"

namespace larkmoor {
class Shape;
}

namespace larkmoor::glimmerbox {

/// The game layer: a stage's beams in a back and a front picture, its goal, and the cube among
/// them.
class StageView : public Container {
public:
    StageView(const Surfaces& surfaces, Dir goalPlane);

    void showCube(const Player& cube);

private:
    void showCopy(const std::shared_ptr<Shape>& shape, const Player& cube,
                  const Player::Copy& copy);

    /// By Layer.
    std::array<Container*, 3> cubeLayers_{};
    std::shared_ptr<Shape> leaving_;
    std::shared_ptr<Shape> entering_;
};

} // namespace larkmoor::glimmerbox
