#pragma once

#include "platform/core/Callback.hpp"

#include <chrono>
#include <map>
#include <optional>

namespace larkmoor {

/// Fine enough that milliseconds and the usual frame lengths are whole, so nothing drifts.
using GameTime = std::chrono::duration<std::int64_t, std::ratio<1, 3'000'000>>;

constexpr int USUAL_FRAME_RATE = 30;
/// For while something slides across the screen.
constexpr int SMOOTH_FRAME_RATE = 60;

GameTime fromSeconds(double seconds);
double toSeconds(GameTime time);

/// The game's only time. It stands still until the host advances it.
class Clock {
public:
    GameTime now() const { return now_; }
    GameTime nextFrame() const;
    /// The next frame tick or delayed call, whichever is first.
    GameTime nextEvent() const;
    /// The next delayed call, if one is to come.
    std::optional<GameTime> nextCall() const;
    /// Something listens to frame ticks: else a tick does nothing, and a host may skip it.
    bool hasFrameListeners() const;

    /// Runs all that falls due until then, in order. Calls come before a frame tick of the same
    /// moment, and among themselves in the order in which they were asked for.
    void advanceTo(GameTime time);

    int frameRate() const { return frameRate_; }
    void setFrameRate(int framesPerSecond) { frameRate_ = framesPerSecond; }

    void callAt(GameTime time, Callback callback);
    void cancelCalls(const Callback& callback);

    /// Listeners are called in the order in which they were added, unless one asks to go first.
    void addFrameListener(Callback listener, bool first = false);
    void removeFrameListener(const Callback& listener);

private:
    void tickFrame();

    GameTime now_{};
    GameTime lastFrame_{};
    int frameRate_ = USUAL_FRAME_RATE;
    std::multimap<GameTime, Callback> calls_;
    std::vector<Callback> frameListeners_;
};

// Shorthands for the clock of the run.

void delayedCall(double seconds, Callback callback);
/// Cancels every delayed call of this callback that is still to come.
void cancelDelayedCalls(const Callback& callback);
/// Calls it at every frame tick, shown or not. Asking again adds nothing.
void everyFrame(Callback listener);
void stopEveryFrame(const Callback& listener);

} // namespace larkmoor
