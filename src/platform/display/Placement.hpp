#pragma once

#include "platform/core/Space.hpp"

namespace larkmoor {

/// Where an object stands in its parent. Angles are in degrees.
struct Placement {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double skew = 0; ///< x gained for each unit of y; only art has any

    double z = 0;
    double rotationX = 0;
    double rotationY = 0;
    /// Turns made so far by `turnAbout`.
    Matrix3D turned;

    static Placement from(const Matrix& matrix);

    Point position() const { return {x, y}; }
    void moveTo(Point point);
    void setScale(double scale) { scaleX = scaleY = scale; }

    /// Turns it further about its own origin, and about an axis of its parent.
    void turnAbout(Axis axis, double degrees) {
        turned = Matrix3D::rotation(axis, degrees) * turned;
    }

    /// Without the third dimension.
    Matrix matrix() const;
    void setMatrix(const Matrix& matrix);
    Matrix3D matrix3D() const;
};

} // namespace larkmoor
