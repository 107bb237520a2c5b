#include "adventure/FrameJob.hpp"

#include "platform/time/Clock.hpp"

namespace larkmoor {

void FrameJob::start(int lastStep, Bound<int> step) {
    step_ = std::move(step);
    lastStep_ = lastStep;
    nextStep_ = 0;
    everyFrame({this, &FrameJob::tick});
}

void FrameJob::tick() {
    if (nextStep_ > lastStep_) {
        step_ = {}; // and with it the pictures that it holds
        stopEveryFrame({this, &FrameJob::tick});
        return;
    }
    skips_ = !skips_;
    if (!skips_) {
        step_(nextStep_++);
    }
}

} // namespace larkmoor
