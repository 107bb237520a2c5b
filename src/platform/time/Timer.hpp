#pragma once

#include "platform/core/Callback.hpp"

namespace larkmoor {

/// Ticks at a fixed interval, whatever the frame rate. Keep it as a member: it stops when it goes.
class Timer : public Owner {
public:
    static constexpr int ENDLESS = -1;

    Timer(double seconds, Callback onTick, int ticks = ENDLESS);

    /// Counts from now and from its first tick, also if it was running.
    void start();
    void stop();
    bool running() const { return ticksLeft_ != 0; }

private:
    void tick();

    double seconds_;
    Callback onTick_;
    int ticks_;
    int ticksLeft_ = 0;
};

} // namespace larkmoor
