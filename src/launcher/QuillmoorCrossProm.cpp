/*
 * Turns the pages of a panel by the names of the clips tapped in it and opens the store link for
 * the page in view. Closing takes the panel off its parent but remembers that parent, so that
 * showing it again can put it back.
 */
#include "launcher/QuillmoorCrossProm.hpp"

#include "launcher/Outreach.hpp"
#include "platform/Run.hpp"
#include "platform/services/Services.hpp"

#include <fmt/core.h>

namespace larkmoor {

QuillmoorCrossProm::QuillmoorCrossProm() {
    listen(events::TAP, {this, &QuillmoorCrossProm::onTap});
}

void QuillmoorCrossProm::showCrossProm() {
    visible = true;
    x = STAGE_CENTRE.x;
    if (parent() == nullptr && lastParent_) {
        lastParent_->addChild(shared(*this));
    }
}

void QuillmoorCrossProm::onTap(Event& tap) {
    const std::string& tapped = tap.target->name;
    Clip& pages = child("glasswick_BG");
    if (tapped == "arrowShot_Right") {
        pages.nextFrame();
    } else if (tapped == "arrowShot_Left") {
        pages.previousFrame();
    } else if (tapped == "download_CrossProm") {
        const char* store = run().services().device.isMadeBy("iOS") ? "ios" : "android";
        // Links are numbered one below the frames: frame 3 on an iOS device opens
        // crossPromotion/2/ios.
        openLink(fmt::format("crossPromotion/{}/{}", pages.currentFrame() - 1, store));
    } else if (tapped == "close_CrossProm") {
        // Must come before the removal, after which parent() no longer gives it.
        lastParent_ = parent();
        removeFromParent();
    }
}

} // namespace larkmoor
