#include "riddles/cubes/Cube.hpp"

#include "platform/assets/Library.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>

namespace larkmoor {

namespace {

struct Side {
    const char* symbol;
    /// Turns the art within the face, so that a red band lies next to the red face.
    double spin;
    /// Carries the front face to this one.
    Axis axis;
    double degrees;
};

constexpr Side SIDES[]{
    {"CubeBlackFace", 0, Axis::Y, 0},      // front
    {"CubeBandedFace", 0, Axis::Y, -90},   // right
    {"CubeRedFace", 0, Axis::Y, 180},      // back
    {"CubeBandedFace", 180, Axis::Y, 90},  // left
    {"CubeBandedFace", -90, Axis::X, -90}, // top
    {"CubeBandedFace", 90, Axis::X, 90},   // bottom
};

/// From the upper right, as in the art round the board.
constexpr Point3D TOWARDS_LIGHT{0.3, -0.4, -1};
constexpr double DEEPEST_SHADE = 0.5;

double dot(Point3D a, Point3D b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

Cube::Cube() {
    addChild(makeSymbol("CubeShadow")).z = SIZE;
    addChild(body_).z = SIZE / 2; // at rest, its front lies in the plane of the board
    body_->childrenTakeTaps = false;
    addChild(shade_).takesTaps = false;
    for (const auto& [symbol, spin, axis, degrees] : SIDES) {
        body_->addChild(makeSymbol(symbol)).turned = Matrix3D::rotation(axis, degrees) *
                                                     Matrix3D::translation({0, 0, -SIZE / 2}) *
                                                     Matrix3D::rotation(Axis::Z, spin);
    }
}

void Cube::resetCube(Point centre) {
    moveTo(restingAt_ = centre);
    body_->turned = restingTurn_ = {};
    showFaces();
}

void Cube::flip(Direction way, double share) {
    const Point step = stepOf(way);
    const Matrix3D turn = step.x != 0 ? Matrix3D::rotation(Axis::Y, -90 * share * step.x)
                                      : Matrix3D::rotation(Axis::X, 90 * share * step.y);
    moveTo(restingAt_ + step * (DIST * share));
    body_->turned = turn * restingTurn_;
    if (share == 1) {
        restingAt_ = position();
        restingTurn_ = body_->turned;
    }
    showFaces();
}

/// No face of a cube that looks at the player can cover another, so they need no sorting.
void Cube::showFaces() {
    const auto& [centre, focalLength] = run().stage().perspective;
    shade_->clear();
    for (const auto& face : body_->children()) {
        const Matrix3D placement = face->placementOnStage();
        const auto& [across, down, away] = placement.rows;
        const Point3D outward{-across[2], -down[2], -away[2]};
        const Point3D at = placement.origin();
        face->visible = dot(outward, {centre.x - at.x, centre.y - at.y, -focalLength - at.z}) > 0;
        if (const double dark = 1 - dot(outward, TOWARDS_LIGHT); face->visible && dark > 0) {
            shade_->fill(outlineOf(*face), Colour{0x070b18, DEEPEST_SHADE * std::min(dark, 1.0)});
        }
    }
}

Path Cube::outlineOf(const DisplayObject& face) const {
    std::vector<Point> corners{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (Point& corner : corners) {
        corner = fromStage(face.toStage().map(corner * (SIZE / 2)));
    }
    return Path().polygon(corners);
}

} // namespace larkmoor
