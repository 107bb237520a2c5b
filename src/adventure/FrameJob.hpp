#pragma once

#include "platform/core/Callback.hpp"

namespace larkmoor {

/// Spreads work over frames: a step at every second frame tick. A new job replaces a running one.
class FrameJob : public Owner {
public:
    /// Calls `step` with 0, 1, and so on up to `lastStep`.
    void start(int lastStep, Bound<int> step);

private:
    void tick();

    Bound<int> step_;
    int lastStep_ = 0;
    int nextStep_ = 0;
    bool skips_ = false;
};

} // namespace larkmoor
