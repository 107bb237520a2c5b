#pragma once

#include "platform/display/Container.hpp"
#include "platform/display/Shape.hpp"
#include "tesselby/qv/objects/LightBoard.hpp"

namespace larkmoor {

/// A lamp of the cable riddle, in its brass rim.
class TrafficLight : public Container {
public:
    TrafficLight();

    void show(LightColour colorState);

private:
    const std::shared_ptr<Shape> disc_ = std::make_shared<Shape>();
};

} // namespace larkmoor
