#pragma once

#include "platform/core/Geometry.hpp"

#include <cstdint>
#include <random>

namespace larkmoor {

/// The run's one source of chance. It gives the same numbers for a seed with any compiler, which
/// the standard's distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// From 0 up to, but not including, 1.
    double real() { return double(engine_() >> 11) * 0x1p-53; }
    /// From 0 to `count` - 1.
    int below(int count) { return int(real() * count); }
    /// Up to `reach` either way, on each axis.
    Point offset(double reach) { return Point{2 * real() - 1, 2 * real() - 1} * reach; }

private:
    std::mt19937_64 engine_;
};

} // namespace larkmoor
