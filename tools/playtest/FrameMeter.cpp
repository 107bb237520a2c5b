/*
 * Measures how long frames take, both in milliseconds and as multiples of a reference blend. Each
 * call to time runs one frame, files its duration under loading or ordinary play, and, if it drew,
 * times a blend straight after and stores the ratio. figures sums up what has gathered so far and
 * may be asked at any point, since it changes nothing.
 */
#include "playtest/FrameMeter.hpp"

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>

namespace larkmoor::playtest {

namespace {

double millisecondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

/// The game thread's own processor time, which other work on the machine does not lengthen.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Takes a copy, so the sort leaves the caller's order alone. The index is rounded down: 0.5 of
// three values gives index 1, and 0.99 of 200 values gives 197. An empty list gives 0.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[std::size_t(share * double(values.size() - 1))];
}

} // namespace

FrameMeter::FrameMeter(int width, int height) : veil_(width, height), screen_(width, height) {
    // The veil is translucent so that painting it has to mix both surfaces rather than merely copy
    // one.
    std::ranges::fill(veil_.pixels(), premultiplied(0x80406080));
    std::ranges::fill(screen_.pixels(), 0xff204060);
}

/// The middle one of a few, so that it is neither the first after a frame nor one that was cut off.
double FrameMeter::timeOneBlend() const {
    std::vector<double> times(3);
    std::ranges::generate(times, [&] {
        return millisecondsFor([&] {
            Painter painter(screen_);
            painter.setSource(veil_, {});
            cairo_paint(painter.cairo());
        });
    });
    return percentile(times, 0.5);
}

void FrameMeter::time(const std::function<bool()>& frame,
                      const std::function<bool()>& showsLoading) {
    // Asked before the frame as well as after it, since the frame that takes a loading screen down
    // no longer shows it at its end.
    const bool loadingBefore = showsLoading();
    bool drew = false;
    const double busyBefore = threadMilliseconds();
    const double milliseconds = millisecondsFor([&] { drew = frame(); });
    const double busy = threadMilliseconds() - busyBefore;
    ++frames_;
    if (loadingBefore || showsLoading()) {
        worstLoading_ = std::max(worstLoading_, milliseconds);
    } else {
        worst_ = std::max(worst_, milliseconds);
        worstBusy_ = std::max(worstBusy_, busy);
    }
    if (drew) {
        const double blend = timeOneBlend();
        blends_.push_back(blend);
        // A frame of 12 ms beside a blend of 4 ms counts as 3 blends. Frames that drew nothing are
        // left out here, though they still count towards the worst times.
        drawn_.push_back(milliseconds / blend);
    }
}

FrameMeter::Figures FrameMeter::figures() const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {.frames = frames_,
            .drawn = int(drawn_.size()),
            .blendMilliseconds = percentile(blends_, 0.5),
            .median = percentile(drawn_, 0.5),
            .percentile99 = percentile(drawn_, 0.99),
            .worstLoadingMilliseconds = worstLoading_,
            .worstMilliseconds = worst_,
            .worstBusyMilliseconds = worstBusy_,
            .peakMegabytes = double(usage.ru_maxrss) / 1024};
}

} // namespace larkmoor::playtest
