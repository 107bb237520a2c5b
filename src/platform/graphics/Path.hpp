#pragma once

#include "platform/core/Geometry.hpp"

#include <array>
#include <optional>
#include <vector>

namespace larkmoor {

class Painter;

/// An outline to fill or to stroke. The calls chain: `Path().moveTo(a).lineTo(b)`.
class Path {
public:
    Path& moveTo(Point to);
    Path& lineTo(Point to);
    Path& curveTo(Point control, Point to);
    Path& curveTo(Point firstControl, Point secondControl, Point to);
    Path& close();

    Path& line(Point from, Point to) { return moveTo(from).lineTo(to); }
    Path& polygon(const std::vector<Point>& corners);
    Path& rect(const Rect& rect);
    Path& roundedRect(const Rect& rect, double radius);
    Path& circle(Point centre, double radius);

    /// Makes it the painter's current path.
    void trace(Painter& painter) const;
    /// The rectangle that the path is, if it is one whose sides are upright.
    std::optional<Rect> uprightRect() const;

private:
    enum class Verb { Move, Line, Curve, Close };
    struct Step {
        Verb verb;
        std::array<Point, 3> points;
    };

    std::vector<Step> steps_;
    Point pen_;
};

} // namespace larkmoor
