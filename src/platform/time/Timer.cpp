/*
 * Ticks through a chain of single delayed calls, in which each tick books the next before it calls
 * out. start cancels what is booked first, so two chains never run side by side.
 */
#include "platform/time/Timer.hpp"

#include "platform/time/Clock.hpp"

namespace larkmoor {

Timer::Timer(double seconds, Callback onTick, int ticks)
    : seconds_(seconds), onTick_(std::move(onTick)), ticks_(ticks) {}

void Timer::start() {
    stop();
    ticksLeft_ = ticks_;
    delayedCall(seconds_, {this, &Timer::tick});
}

void Timer::stop() {
    ticksLeft_ = 0;
    cancelDelayedCalls({this, &Timer::tick});
}

void Timer::tick() {
    if (ticksLeft_ != ENDLESS) {
        --ticksLeft_;
    }
    if (running()) {
        delayedCall(seconds_, {this, &Timer::tick});
    }
    onTick_(); // last, since it may destroy this timer
}

} // namespace larkmoor
