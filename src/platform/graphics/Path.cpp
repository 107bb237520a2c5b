/*
 * Stores an outline as a list of steps and replays them into a Cairo context when it is traced.
 * The larger shapes are built from the basic moves, lines and curves, so tracing and the test for
 * an upright rectangle need to know only those. The pen position kept along the way serves the
 * curve with a single control point, which needs to know where it starts.
 */
#include "platform/graphics/Path.hpp"

#include "platform/graphics/Surface.hpp"

#include <algorithm>

namespace larkmoor {

Path& Path::moveTo(Point to) {
    steps_.push_back({Verb::Move, {pen_ = to}});
    return *this;
}

Path& Path::lineTo(Point to) {
    steps_.push_back({Verb::Line, {pen_ = to}});
    return *this;
}

Path& Path::curveTo(Point control, Point to) {
    // Raises a quadratic curve to the cubic that Cairo takes: each control lies two thirds of the
    // way from an end to the single one. From 0 to 6 with control 3, they are 2 and 4.
    return curveTo(pen_ + (control - pen_) * (2.0 / 3), to + (control - to) * (2.0 / 3), to);
}

Path& Path::curveTo(Point firstControl, Point secondControl, Point to) {
    steps_.push_back({Verb::Curve, {firstControl, secondControl, pen_ = to}});
    return *this;
}

Path& Path::close() {
    steps_.push_back({Verb::Close, {}});
    return *this;
}

Path& Path::polygon(const std::vector<Point>& corners) {
    for (const Point& corner : corners) {
        &corner == corners.data() ? moveTo(corner) : lineTo(corner);
    }
    return close();
}

std::optional<Rect> Path::uprightRect() const {
    std::vector<Point> corners;
    for (const Step& step : steps_) {
        // A second move starts another outline, so it falls through to the refusal below, as do
        // curves and a close before the end.
        const bool isCorner =
            step.verb == Verb::Line || (step.verb == Verb::Move && corners.empty());
        if (isCorner) {
            corners.push_back(step.points[0]);
        } else if (step.verb != Verb::Close || &step != &steps_.back()) {
            return std::nullopt;
        }
    }
    // An outline may return to its first corner by a line before it closes.
    if (corners.size() == 5 && corners.back() == corners.front()) {
        corners.pop_back();
    }
    if (corners.size() != 4) {
        return std::nullopt;
    }
    // The sides run across and down by turns, whichever comes first.
    const auto [a, b, c, d] = std::array{corners[0], corners[1], corners[2], corners[3]};
    // Corners (0,0), (4,0), (4,3), (0,3) pass here; the same ones in the order (0,0), (0,3),
    // (4,3), (4,0) pass the next test.
    const bool acrossFirst = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
    const bool downFirst = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y;
    if (!acrossFirst && !downFirst) {
        return std::nullopt;
    }
    const Rect rect = Rect::between(corners[0], corners[2]);
    return rect.empty() ? std::nullopt : std::optional(rect);
}

Path& Path::rect(const Rect& r) {
    return polygon({r.origin(), {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}});
}

Path& Path::roundedRect(const Rect& r, double radius) {
    // Arcs on one side must not overlap: a 10 by 4 rectangle asked for radius 5 gets 2.
    radius = std::min({radius, r.width / 2, r.height / 2});
    const double handle = radius * (1 - 0.5522847); // makes a cubic curve a quarter circle
    moveTo({r.x + radius, r.y});
    Point along{1, 0};
    for (const Point corner : {Point{r.right(), r.y}, Point{r.right(), r.bottom()},
                               Point{r.x, r.bottom()}, r.origin()}) {
        // A quarter turn: with y running down, right (1,0) becomes down (0,1), so the sides go
        // round clockwise from the top left.
        const Point onward{-along.y, along.x};
        lineTo(corner - along * radius);
        curveTo(corner - along * handle, corner + onward * handle, corner + onward * radius);
        along = onward;
    }
    return close();
}

Path& Path::circle(Point centre, double radius) {
    // The radius is half of each side, so the straight lines between the arcs have no length.
    return roundedRect({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, radius);
}

void Path::trace(Painter& painter) const {
    cairo_t* cairo = painter.cairo();
    // Cairo would otherwise add these steps to whatever path is still pending.
    cairo_new_path(cairo);
    for (const auto& [verb, p] : steps_) {
        switch (verb) {
        case Verb::Move:
            cairo_move_to(cairo, p[0].x, p[0].y);
            break;
        case Verb::Line:
            cairo_line_to(cairo, p[0].x, p[0].y);
            break;
        case Verb::Curve:
            cairo_curve_to(cairo, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
            break;
        case Verb::Close:
            cairo_close_path(cairo);
            break;
        }
    }
}

} // namespace larkmoor
