#pragma once

#include "story/HelpButtons.hpp"

namespace larkmoor::episodes {

/// The help window. Its pages are the frames of one clip.
class HelpMC : public Container {
public:
    explicit HelpMC(const std::shared_ptr<DisplayObject>& helpAsset)
        : pages_(dynamic_cast<Clip&>(addChild(helpAsset))) {
        listen(events::TAP, {this, [this](Event& tap) { obeyHelpButton(tap, *this, pages_); }});
    }

    /// Turns to the page that it opens on, which is not the first.
    void init() { pages_.goToFrame(2); }

private:
    Clip& pages_;
};

} // namespace larkmoor::episodes
