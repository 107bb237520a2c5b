#pragma once

#include "platform/graphics/Surface.hpp"

#include <functional>
#include <vector>

namespace larkmoor::playtest {

/// Times frames against a yardstick that moves with the machine: one translucent blend over the
/// whole screen. It is timed again beside each frame, so that others' work on the machine weighs on
/// both alike.
class FrameMeter {
public:
    struct Figures {
        int frames = 0;
        int drawn = 0;                ///< the others changed nothing on the screen
        double blendMilliseconds = 0; ///< the median
        /// Of the frames that drew, in blends.
        double median = 0;
        double percentile99 = 0;
        double worstMilliseconds = 0;
        double peakMegabytes = 0;
    };

    FrameMeter(int width, int height);

    /// `frame` says whether it drew anything.
    void time(const std::function<bool()>& frame);
    Figures figures() const;

private:
    double timeOneBlend() const;

    Surface veil_;
    Surface screen_;
    int frames_ = 0;
    double worst_ = 0;
    std::vector<double> blends_;
    std::vector<double> drawn_; ///< in blends
};

} // namespace larkmoor::playtest
