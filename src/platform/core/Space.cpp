/*
 * Places flat things in three dimensions and finds where their points appear to the viewer.
 * Projection::of folds a Matrix3D and a perspective into a flat matrix with a depth divisor, which
 * maps points and boxes forward and points back. The two mixed products put a flat matrix after or
 * before a projection. Their results keep the divisor's constant term at 1, as divisorAt assumes.
 */
#include "platform/core/Space.hpp"

#include <algorithm>
#include <cmath>

namespace larkmoor {

namespace {

/// What is closer to the viewer than this share of the focal length is not seen.
constexpr double NEAREST = 0.05;

double divisorAt(const Projection& projection, Point point) {
    return 1 + projection.depth.x * point.x + projection.depth.y * point.y;
}

} // namespace

Matrix3D Matrix3D::from(const Matrix& flat) {
    return {{{{flat.a, flat.c, 0, flat.tx}, {flat.b, flat.d, 0, flat.ty}, {0, 0, 1, 0}}}};
}

Matrix3D Matrix3D::translation(Point3D by) {
    return {{{{1, 0, 0, by.x}, {0, 1, 0, by.y}, {0, 0, 1, by.z}}}};
}

// The two axes after `axis`, in cyclic order, span the plane that turns: about Y (1), `from` is 2
// and `to` is 0, so z goes to x. The other entries stay those of the identity.
Matrix3D Matrix3D::rotation(Axis axis, double degrees) {
    const Matrix turn = Matrix::rotation(degrees);
    const std::size_t from = (std::size_t(axis) + 1) % 3;
    const std::size_t to = (std::size_t(axis) + 2) % 3;
    Matrix3D result;
    result.rows[from][from] = turn.a;
    result.rows[to][from] = turn.b;
    result.rows[from][to] = turn.c;
    result.rows[to][to] = turn.d;
    return result;
}

Matrix3D operator*(const Matrix3D& outer, const Matrix3D& inner) {
    Matrix3D result;
    for (std::size_t row = 0; row < 3; ++row) {
        const auto& [x, y, z, offset] = outer.rows[row];
        for (std::size_t column = 0; column < 4; ++column) {
            result.rows[row][column] =
                x * inner.rows[0][column] + y * inner.rows[1][column] + z * inner.rows[2][column];
        }
        // The implied fourth row is 0 0 0 1, so `outer`'s offset goes into the last column only.
        result.rows[row][3] += offset;
    }
    return result;
}

std::optional<Projection> Projection::of(const Matrix3D& placement,
                                         const Perspective& perspective) {
    const auto& [x, y, z] = placement.rows;
    const double focal = perspective.focalLength;
    // With a focal length of 768, a z of 768 gives 2, so things appear at half size; a z below
    // -729.6 falls under NEAREST and gives no projection.
    const double atOrigin = 1 + z[3] / focal;
    if (atOrigin < NEAREST) {
        return std::nullopt;
    }
    const auto column = [&, &x = x, &y = y, &z = z](std::size_t i) {
        return (Point{x[i], y[i]} + perspective.centre * (z[i] / focal)) * (1 / atOrigin);
    };
    const Point across = column(0);
    const Point down = column(1);
    const Point origin = column(3);
    return Projection{{across.x, across.y, down.x, down.y, origin.x, origin.y},
                      Point{z[0], z[1]} * (1 / (focal * atOrigin))};
}

Point Projection::map(Point point) const {
    return matrix.map(point) * (1 / divisorAt(*this, point));
}

Rect Projection::map(const Rect& rect) const {
    if (isAffine() || rect.empty()) {
        return matrix.map(rect);
    }
    Point least = map(rect.origin());
    Point most = least;
    for (const double x : {rect.x, rect.right()}) {
        for (const double y : {rect.y, rect.bottom()}) {
            // Past this limit a point would divide by almost nothing or flip sides, so the whole
            // box is given up. The first corner, already mapped above, is checked here too.
            if (divisorAt(*this, {x, y}) < NEAREST) {
                return {};
            }
            const Point corner = map(Point{x, y});
            least = {std::min(least.x, corner.x), std::min(least.y, corner.y)};
            most = {std::max(most.x, corner.x), std::max(most.y, corner.y)};
        }
    }
    return Rect::between(least, most);
}

std::optional<Point> Projection::unmap(Point seen) const {
    // With `seen` known, the projection is two linear equations in the point that is sought.
    const double a = matrix.a - depth.x * seen.x;
    const double b = matrix.b - depth.x * seen.y;
    const double c = matrix.c - depth.y * seen.x;
    const double d = matrix.d - depth.y * seen.y;
    const double det = a * d - b * c;
    // Written as a negation so that NaN is refused as well.
    if (!(std::abs(det) > 1e-12)) {
        return std::nullopt;
    }
    const Point rest{seen.x - matrix.tx, seen.y - matrix.ty};
    return Point{(d * rest.x - c * rest.y) / det, (a * rest.y - b * rest.x) / det};
}

Projection operator*(const Matrix& outer, const Projection& inner) {
    Matrix matrix = outer * inner.matrix;
    // The outer offset belongs after the division, so it has to be multiplied by the divisor: the
    // product above covers the 1, and these lines the depth terms.
    matrix.a += outer.tx * inner.depth.x;
    matrix.b += outer.ty * inner.depth.x;
    matrix.c += outer.tx * inner.depth.y;
    matrix.d += outer.ty * inner.depth.y;
    return {matrix, inner.depth};
}

Projection operator*(const Projection& outer, const Matrix& inner) {
    // The inner offset shifts the divisor's constant term. With depth.x 0.5 and tx 2 it becomes 2,
    // so matrix and depth are both halved to bring it back to 1.
    const double share = 1 / divisorAt(outer, {inner.tx, inner.ty});
    const Point depth{outer.depth.x * inner.a + outer.depth.y * inner.b,
                      outer.depth.x * inner.c + outer.depth.y * inner.d};
    return {Matrix::scaling(share) * outer.matrix * inner, depth * share};
}

} // namespace larkmoor
