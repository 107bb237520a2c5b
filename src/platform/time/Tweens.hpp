#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/Ease.hpp"

#include <optional>

namespace larkmoor {

class DisplayObject;

/// Where a tween takes an object; what is left out is left alone.
struct Pose {
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> z{};
    std::optional<double> scale{};
    std::optional<double> scaleX{};
    std::optional<double> scaleY{};
    std::optional<double> rotation{};
    std::optional<double> rotationY{};
    std::optional<double> alpha{};
    /// Alpha that also shows the object as soon as it leaves 0, and hides it at 0.
    std::optional<double> autoAlpha{};
    std::optional<Matrix> matrix{};
};

/// How it gets there.
struct Motion {
    static constexpr int ENDLESS = -1;

    Ease ease = ease::quadOut;
    double delay = 0;
    int repeat = 0;    ///< passes after the first
    bool yoyo = false; ///< every second pass runs backwards
    Callback onUpdate{};
    Callback then{};
};

/// The tweens of a run. Values move at frame ticks, and a tween ends at its exact time.
class Tweens : public Owner {
public:
    struct Track {
        double* value;
        double to;
        bool* visible = nullptr; ///< follows the value, for autoAlpha
        double from = 0;
    };

    explicit Tweens(Clock& clock);

    /// The tracks' values must be members of `target`.
    void start(Owner& target, double seconds, std::vector<Track> tracks, Motion motion);
    void stop(const Owner& target);
    /// A tween has begun to move this value, and has not ended.
    bool moves(const double& value) const;

private:
    struct Tween;

    void begin(Tween& tween);
    void update();
    void finish(Tween& tween);

    Clock& clock_;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

/// Moves an object from where it is when the tween begins. It then takes its properties over from
/// any tween that is moving them, and that tween's `then` never runs. It dies with the object.
void tween(DisplayObject& object, double seconds, const Pose& to, Motion motion = {});

/// Stops all its tweens where they are, the waiting ones too. No `then` runs.
void stopTweens(const Owner& target);

} // namespace larkmoor
