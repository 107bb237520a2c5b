#pragma once

#include "platform/display/Bitmap.hpp"
#include "platform/display/Container.hpp"

#include <cmath>

namespace larkmoor::glimmerbox {

/// A picture that grows while it is pressed. Whoever holds it tells it when that is.
class Button : public Container {
public:
    /// `area` is centred on its origin.
    Button(double width, double height) : area_{-width / 2, -height / 2, width, height} {}

    bool pressed = false;

    /// Adds a part, `x` from its left edge.
    void addPart(const std::shared_ptr<DisplayObject>& part, double x = 0) {
        addChild(part).moveTo(area_.origin() + Point{x, 0});
    }

    /// Whether the pointer is on it.
    bool IsRectIn() const { return area_.contains(pointer()); }

    void Update() { setScale(std::lerp(scaleX, targetScale(), 0.9)); }
    bool isStill() const { return std::abs(scaleX - targetScale()) < 1e-4; }

private:
    double targetScale() const { return pressed ? 1.1 : 1; }

    Rect area_;
};

} // namespace larkmoor::glimmerbox
