/*
 * Plain value arithmetic for points, rectangles and affine maps, with no shared state. Results of
 * rectangle operations pass through between() or the empty() test, so edges that cross or miss
 * each other don't leak out as negative sizes.
 */
#include "platform/core/Geometry.hpp"

#include <algorithm>
#include <cmath>

namespace larkmoor {

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Rect Rect::between(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

bool Rect::contains(Point point) const {
    // Right and bottom edges are outside, so rectangles side by side don't both claim a point.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::contains(const Rect& other) const {
    return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles apart give a negative size: spans 0 to 10 and 15 to 20 make a width of -5,
    // returned as Rect{}.
    const Rect common{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    if (empty() || other.empty()) {
        return empty() ? other : *this;
    }
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Rect Rect::grown(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Rect Rect::roundedOut() const {
    // An edge that misses a whole number only by rounding error must not cost a row of pixels.
    constexpr double SLACK = 1e-6;
    if (empty()) {
        return {};
    }
    return between({std::floor(x + SLACK), std::floor(y + SLACK)},
                   {std::ceil(right() - SLACK), std::ceil(bottom() - SLACK)});
}

Rect Rect::rounded() const {
    // Rounds edges, not sizes, so neighbours still meet: x 0.4 with width 1.2 becomes 0 to 2.
    return between({std::round(x), std::round(y)}, {std::round(right()), std::round(bottom())});
}

Matrix Matrix::rotation(double degrees) {
    double cosine = std::cos(toRadians(degrees));
    double sine = std::sin(toRadians(degrees));
    // Otherwise the sine of 180 degrees is a tiny non-zero number, and isUpright() compares with
    // exact zero.
    if (std::fmod(degrees, 90) == 0) { // quarter turns stay exact
        cosine = std::round(cosine);
        sine = std::round(sine);
    }
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::fitting(const Rect& from, const Rect& to) {
    // Applied from right to left: corner to zero, scale, then move to the target. `from` needs a
    // non-zero width and height.
    return translation(to.origin()) * scaling(to.width / from.width, to.height / from.height) *
           translation(from.origin() * -1);
}

Rect Matrix::map(const Rect& rect) const {
    if (rect.empty()) {
        return {};
    }
    const Point corner = map(rect.origin());
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // Negative parts of either side pull the corner back. A 10 by 20 rectangle at zero, turned 90
    // degrees, has across (0, 10) and down (-20, 0), giving x -20, width 20, height 10.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
            std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverted() const {
    const double det = a * d - b * c;
    // Written as a negation so that a NaN determinant is refused too.
    if (!(std::abs(det) > 1e-12)) {
        return std::nullopt;
    }
    return Matrix{
        d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix operator*(const Matrix& outer, const Matrix& inner) {
    // The outer map also acts on the inner shift: scaling by 2 turns a tx of 5 into 10.
    const Point origin = outer.map(Point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

} // namespace larkmoor
