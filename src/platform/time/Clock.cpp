/*
 * Keeps delayed calls and frame ticks in one order of time, and runs them as the host moves the
 * time forward. The shorthands at the end reach callAt and addFrameListener through run().clock(),
 * and advanceTo works off what those have stored. It sets now_ to each event's own time before
 * running it, so whatever a callback books is counted from there.
 */
#include "platform/time/Clock.hpp"

#include "platform/Run.hpp"

#include <algorithm>

namespace larkmoor {

// Rounds to the nearest tick: a cast would lose one where the double falls just short of it.
GameTime fromSeconds(double seconds) {
    return std::chrono::round<GameTime>(std::chrono::duration<double>(seconds));
}

double toSeconds(GameTime time) {
    return std::chrono::duration<double>(time).count();
}

GameTime Clock::nextFrame() const {
    // At 30 frames a second a frame is 100,000 ticks. If the rate has just gone up, that moment
    // may already be past, and the frame is due now.
    return std::max(now_, lastFrame_ + fromSeconds(1) / frameRate_);
}

GameTime Clock::nextEvent() const {
    return calls_.empty() ? nextFrame() : std::min(nextFrame(), calls_.begin()->first);
}

std::optional<GameTime> Clock::nextCall() const {
    return calls_.empty() ? std::nullopt : std::optional(calls_.begin()->first);
}

bool Clock::hasFrameListeners() const {
    return std::ranges::any_of(frameListeners_,
                               [](const Callback& listener) { return bool(listener); });
}

void Clock::advanceTo(GameTime time) {
    while (nextEvent() <= time) {
        now_ = nextEvent();
        if (!calls_.empty() && calls_.begin()->first == now_) {
            // Taken out before it runs, since the callback may itself book or cancel calls.
            calls_.extract(calls_.begin()).mapped()();
        } else {
            tickFrame();
        }
    }
    now_ = std::max(now_, time);
}

void Clock::callAt(GameTime time, Callback callback) {
    // A past time becomes now_, or advanceTo would set the clock back.
    calls_.emplace(std::max(time, now_), std::move(callback));
}

void Clock::cancelCalls(const Callback& callback) {
    std::erase_if(calls_, [&](const auto& call) { return call.second == callback; });
}

void Clock::addFrameListener(Callback listener, bool first) {
    if (std::ranges::find(frameListeners_, listener) == frameListeners_.end()) {
        frameListeners_.insert(first ? frameListeners_.begin() : frameListeners_.end(),
                               std::move(listener));
    }
}

void Clock::removeFrameListener(const Callback& listener) {
    std::erase(frameListeners_, listener);
}

void Clock::tickFrame() {
    lastFrame_ = now_;
    std::erase_if(frameListeners_, std::logical_not());
    // Goes over a copy, since a listener may add or remove others. One removed during the tick is
    // still called in it.
    for (const Callback& listener : std::vector(frameListeners_)) {
        listener();
    }
}

void delayedCall(double seconds, Callback callback) {
    Clock& clock = run().clock();
    clock.callAt(clock.now() + fromSeconds(seconds), std::move(callback));
}

void cancelDelayedCalls(const Callback& callback) {
    run().clock().cancelCalls(callback);
}

void everyFrame(Callback listener) {
    run().clock().addFrameListener(std::move(listener));
}

void stopEveryFrame(const Callback& listener) {
    run().clock().removeFrameListener(listener);
}

} // namespace larkmoor
