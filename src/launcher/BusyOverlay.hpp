#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

/// The hourglass over everything on the stage. It never keeps taps from the game.
class BusyOverlay : public Owner {
public:
    enum class Mode {
        Step, ///< each showing turns the hourglass a little further
        Pulse
    };

    explicit BusyOverlay(std::shared_ptr<Clip> mainLoaderMC) : clip_(std::move(mainLoaderMC)) {}

    void show(Mode mode);
    void hide();

private:
    Clip& hourglass() const { return clip_->child("_clessidraMC"); }

    std::shared_ptr<Clip> clip_;
};

} // namespace larkmoor
