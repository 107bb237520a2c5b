#pragma once

#include <cmath>

namespace larkmoor {

/// The share of the way covered at a share `t` of the time.
using Ease = double (*)(double t);

namespace ease {

inline double linear(double t) {
    return t;
}

inline double quadOut(double t) {
    return 1 - std::pow(1 - t, 2);
}

inline double cubicOut(double t) {
    return 1 - std::pow(1 - t, 3);
}

inline double quartOut(double t) {
    return 1 - std::pow(1 - t, 4);
}

inline double quintOut(double t) {
    return 1 - std::pow(1 - t, 5);
}

inline double quintIn(double t) {
    return std::pow(t, 5);
}

inline double expoOut(double t) {
    return 1 - std::exp2(-10 * t);
}

inline double expoIn(double t) {
    return std::exp2(10 * (t - 1));
}

inline double expoInOut(double t) {
    return t < 0.5 ? expoIn(2 * t) / 2 : (1 + expoOut(2 * t - 1)) / 2;
}

inline double sineInOut(double t) {
    return (1 - std::cos(t * std::acos(-1.0))) / 2;
}

/// Overshoots by a tenth and comes back.
inline double backOut(double t) {
    constexpr double OVERSHOOT = 1.70158;
    return 1 + (OVERSHOOT + 1) * std::pow(t - 1, 3) + OVERSHOOT * std::pow(t - 1, 2);
}

} // namespace ease

} // namespace larkmoor
