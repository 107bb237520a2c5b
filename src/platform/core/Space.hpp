#pragma once

#include "platform/core/Geometry.hpp"

#include <array>

/// Placement in three dimensions: x to the right, y down, z away from the viewer.
namespace larkmoor {

struct Point3D {
    double x = 0;
    double y = 0;
    double z = 0;
};

enum class Axis { X, Y, Z };

struct Matrix3D {
    std::array<std::array<double, 4>, 3> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

    static Matrix3D from(const Matrix& flat);
    static Matrix3D translation(Point3D by);
    /// A positive turn carries y to z about X, z to x about Y, and x to y about Z.
    static Matrix3D rotation(Axis axis, double degrees);

    Point3D origin() const { return {rows[0][3], rows[1][3], rows[2][3]}; }

    /// `outer * inner` applies `inner` first.
    friend Matrix3D operator*(const Matrix3D& outer, const Matrix3D& inner);
    friend bool operator==(const Matrix3D&, const Matrix3D&) = default;
};

/// The viewer stands `focalLength` in front of `centre`.
struct Perspective {
    Point centre = STAGE_CENTRE;
    double focalLength = 768; // the stage's width fills 55 degrees
};

/// How a flat thing appears: an affine map whose result is divided by 1 + depth.x x + depth.y y.
struct Projection {
    Matrix matrix;
    Point depth;

    /// None if the thing's origin is at or behind the viewer.
    static std::optional<Projection> of(const Matrix3D& placement, const Perspective& perspective);

    bool isAffine() const { return depth == Point{}; }
    Point map(Point point) const;
    /// The bounding box; empty if a corner is behind the viewer.
    Rect map(const Rect& rect) const;
    /// The point that appears at `seen`; none for a thing seen edge on.
    std::optional<Point> unmap(Point seen) const;

    friend Projection operator*(const Matrix& outer, const Projection& inner);
    friend Projection operator*(const Projection& outer, const Matrix& inner);
    friend bool operator==(const Projection&, const Projection&) = default;
};

} // namespace larkmoor
