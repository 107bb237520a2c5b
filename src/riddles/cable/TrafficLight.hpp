#pragma once

#include "platform/display/Container.hpp"
#include "platform/graphics/Paintable.hpp"
#include "tesselby/qv/objects/LightBoard.hpp"

namespace larkmoor {

/// A lamp of the cable riddle, in its brass rim.
class TrafficLight : public Container {
public:
    TrafficLight();

    void show(LightColour colorState);

private:
    /// Shows one of the lit discs, which all the lamps share: each colour is drawn once, and a
    /// lamp that changes colour only points at another.
    class Disc : public DisplayObject {
    public:
        std::shared_ptr<const Paintable> content() const override { return art; }
        Rect bounds() const override { return art ? art->bounds() : Rect{}; }

        std::shared_ptr<const Paintable> art;
    };

    const std::shared_ptr<Disc> disc_ = std::make_shared<Disc>();
};

} // namespace larkmoor
