#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

/// The launcher's tutorial, which this edition always skips.
class TutorialMC {
public:
    TutorialMC(Callback endOfTutorial, std::shared_ptr<Clip> clip)
        : endOfTutorial_(std::move(endOfTutorial)), clip_(std::move(clip)) {}

    void init() {
        clip_->goToFrame("SALOTTO"); // the sitting room, where it ends
        clip_->visible = false;
        endOfTutorial_();
        clip_->removeFromParent();
        clip_.reset();
    }

private:
    Callback endOfTutorial_;
    std::shared_ptr<Clip> clip_;
};

} // namespace larkmoor
