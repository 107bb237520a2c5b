#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/graphics/VectorArt.hpp"

namespace larkmoor {

/// Lines and fills drawn by code, later ones on top. It takes taps where it is drawn.
class Shape : public DisplayObject {
public:
    Shape() = default;
    Shape(const Rect& rect, Colour colour) { fill(Path().rect(rect), colour); }

    void fill(const Path& path, Paint paint);
    void stroke(const Path& path, Paint paint, double lineWidth, Cap cap = Cap::Round);
    /// Nothing shows outside the region, whose inner outlines are holes. The cut is hard: shapes
    /// that stand in one place and are cut along one line meet without a seam.
    void cutTo(const Path& region);
    void clear();

    std::shared_ptr<const Paintable> content() const override { return art(); }
    bool touches(Point point) const override { return art()->contains(point); }

private:
    std::shared_ptr<const VectorArt> art() const;

    std::vector<VectorArt::Mark> marks_;
    std::optional<Path> region_;
    mutable std::shared_ptr<const VectorArt> art_;
};

} // namespace larkmoor
