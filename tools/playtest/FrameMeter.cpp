#include "playtest/FrameMeter.hpp"

#include "platform/graphics/Surface.hpp"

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

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[std::size_t(share * double(values.size() - 1))];
}

double timeOneBlend(int width, int height) {
    const Surface veil(width, height);
    std::ranges::fill(veil.pixels(), premultiplied(0x80406080));
    const Surface screen(width, height);
    std::ranges::fill(screen.pixels(), 0xff204060);
    std::vector<double> times(101);
    std::ranges::generate(times, [&] {
        return millisecondsFor([&] {
            Painter painter(screen);
            painter.setSource(veil, {});
            cairo_paint(painter.cairo());
        });
    });
    return percentile(times, 0.5);
}

} // namespace

FrameMeter::FrameMeter(int width, int height) : blend_(timeOneBlend(width, height)) {}

void FrameMeter::time(const std::function<bool()>& frame,
                      const std::function<bool()>& showsLoading) {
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
        drawn_.push_back(milliseconds);
    }
}

FrameMeter::Figures FrameMeter::figures() const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {.frames = frames_,
            .drawn = int(drawn_.size()),
            .blendMilliseconds = blend_,
            .median = percentile(drawn_, 0.5) / blend_,
            .percentile99 = percentile(drawn_, 0.99) / blend_,
            .worstLoadingMilliseconds = worstLoading_,
            .worstMilliseconds = worst_,
            .worstBusyMilliseconds = worstBusy_,
            .peakMegabytes = double(usage.ru_maxrss) / 1024};
}

} // namespace larkmoor::playtest
