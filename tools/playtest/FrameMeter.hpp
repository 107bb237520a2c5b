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
        /// Of the frames that began or ended on a loading screen, and of all others.
        double worstLoadingMilliseconds = 0;
        double worstMilliseconds = 0;
        /// Of the frames outside loading screens, the most processor time that the game's thread
        /// took for one: the least that the worst would take on a machine with nothing else to do.
        double worstBusyMilliseconds = 0;
        /// The process's peak resident size so far.
        double peakMegabytes = 0;
    };

    FrameMeter(int width, int height);

    /// `frame` says whether it drew anything, and `showsLoading` whether a loading screen is up;
    /// a frame that begins or ends on one counts as loading.
    void time(const std::function<bool()>& frame, const std::function<bool()>& showsLoading);
    Figures figures() const;

private:
    double timeOneBlend() const;

    Surface veil_;
    Surface screen_;
    int frames_ = 0;
    double worst_ = 0;
    double worstLoading_ = 0;
    double worstBusy_ = 0;
    std::vector<double> blends_;
    std::vector<double> drawn_; ///< in blends
};

} // namespace larkmoor::playtest
