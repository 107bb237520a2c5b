#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/graphics/Outline.hpp"

namespace larkmoor {

/// A piece of a movie's art, which takes taps only where it is drawn; or, without a picture, a
/// hotspot.
class Art : public DisplayObject {
public:
    Art(std::shared_ptr<const Paintable> picture, std::shared_ptr<const Outline> outline,
        const Rect& bounds)
        : picture_(std::move(picture)), outline_(std::move(outline)), bounds_(bounds) {}

    std::shared_ptr<const Paintable> content() const override { return picture_; }
    Rect bounds() const override { return bounds_; }

    bool touches(Point point) const override {
        return bounds_.contains(point) &&
               outline_->contains(Matrix::fitting(bounds_, {0, 0, 1, 1}).map(point));
    }

private:
    std::shared_ptr<const Paintable> picture_;
    std::shared_ptr<const Outline> outline_;
    Rect bounds_;
};

} // namespace larkmoor
