#pragma once

#include <numbers>
#include <optional>

namespace larkmoor {

constexpr double STAGE_WIDTH = 800;
constexpr double STAGE_HEIGHT = 450;

/// Pictures are baked larger than the stage and drawn at this scale.
constexpr double PICTURE_SCALE = 0.44;

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

double distance(Point a, Point b);

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect between(Point a, Point b);

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point origin() const { return {x, y}; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }

    bool contains(Point point) const;
    bool contains(const Rect& other) const;
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }

    Rect intersected(const Rect& other) const;
    /// An empty rectangle adds nothing to a union, wherever it lies.
    Rect united(const Rect& other) const;
    Rect grown(double margin) const;
    Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    /// The smallest rectangle of whole numbers around this one.
    Rect roundedOut() const;
    /// The rectangle of whole numbers whose edges lie nearest to this one's.
    Rect rounded() const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

constexpr Rect STAGE_RECT{0, 0, STAGE_WIDTH, STAGE_HEIGHT};
constexpr Point STAGE_CENTRE{STAGE_WIDTH / 2, STAGE_HEIGHT / 2};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix scaling(double factor) { return scaling(factor, factor); }
    /// Clockwise on the screen.
    static Matrix rotation(double degrees);
    /// The map that lays `from` exactly on `to`.
    static Matrix fitting(const Rect& from, const Rect& to);

    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The bounding box of the mapped rectangle.
    Rect map(const Rect& rect) const;
    std::optional<Matrix> inverted() const;
    bool isUpright() const { return b == 0 && c == 0; }

    /// `outer * inner` applies `inner` first.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner);
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace larkmoor
