#pragma once

#include "platform/graphics/Colour.hpp"
#include "platform/graphics/Paintable.hpp"
#include "platform/graphics/Path.hpp"

#include <variant>

namespace larkmoor {

struct Gradient {
    enum class Kind { Linear, Radial };
    struct Stop {
        double at; ///< 0 at `from`, 1 at `to`
        Colour colour;
    };

    Kind kind;
    Point from; ///< for a radial one, the centre
    Point to;   ///< for a radial one, any point of the rim
    std::vector<Stop> stops;
};

using Paint = std::variant<Colour, Gradient>;

enum class Cap { Round, None };

class VectorArt : public Paintable {
public:
    struct Mark {
        Path path;
        Paint paint;
        double lineWidth = 0; ///< 0 for a fill
        Cap cap = Cap::Round;
    };

    /// With a region, only the pixels whose centres lie in it are painted.
    explicit VectorArt(std::vector<Mark> marks, std::optional<Path> region = {});

    bool contains(Point point) const;

    Rect bounds() const override { return bounds_; }
    void paint(Painter& painter, const PaintOptions& options) const override;
    /// Plain colours are painted quicker than copied; a gradient, such as a lamp's glow, is not.
    bool isWorthKeeping() const override { return hasGradient_; }
    /// A lone upright rectangle of a solid colour, such as a veil.
    bool isOpaque() const override { return isSolidRect_; }
    bool paintsOnAnyThread() const override { return true; }

private:
    std::vector<Mark> marks_;
    bool hasGradient_ = false;
    bool isSolidRect_ = false;
    std::optional<Path> region_;
    Rect bounds_;
};

} // namespace larkmoor
