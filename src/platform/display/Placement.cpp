/*
 * Turns a placement's separate numbers into matrices and takes a flat matrix apart into them
 * again. matrix() applies scale and skew first, then rotation, then the move; setMatrix undoes
 * these from the outside in and leaves the depth fields alone.
 */
#include "platform/display/Placement.hpp"

#include <cmath>

namespace larkmoor {

Placement Placement::from(const Matrix& matrix) {
    Placement placement;
    placement.setMatrix(matrix);
    return placement;
}

void Placement::moveTo(Point point) {
    x = point.x;
    y = point.y;
}

Matrix Placement::matrix() const {
    return Matrix::translation({x, y}) * Matrix::rotation(rotation) *
           Matrix{.a = scaleX, .c = skew * scaleY, .d = scaleY};
}

void Placement::setMatrix(const Matrix& matrix) {
    // A mirror image reads as a negative scaleX, not as half a turn of something upside down.
    const double sign = matrix.a * matrix.d < matrix.b * matrix.c && matrix.a < 0 ? -1 : 1;
    // With a = -1, d = 1 and no b or c, sign is -1, so the angle is 0 and scaleX comes out as -1.
    rotation = toDegrees(std::atan2(sign * matrix.b, sign * matrix.a));
    const Matrix unturned = Matrix::rotation(-rotation) * matrix;
    scaleX = unturned.a;
    scaleY = unturned.d;
    skew = scaleY == 0 ? 0 : unturned.c / scaleY;
    moveTo({matrix.tx, matrix.ty});
}

Matrix3D Placement::matrix3D() const {
    // A flat object gets just what matrix() gives.
    if (z == 0 && rotationX == 0 && rotationY == 0 && turned == Matrix3D{}) {
        return Matrix3D::from(matrix());
    }
    return Matrix3D::translation({x, y, z}) * turned * Matrix3D::rotation(Axis::Z, rotation) *
           Matrix3D::rotation(Axis::Y, rotationY) * Matrix3D::rotation(Axis::X, rotationX) *
           Matrix3D::from({.a = scaleX, .c = skew * scaleY, .d = scaleY});
}

} // namespace larkmoor
