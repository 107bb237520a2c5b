#include "platform/display/Button.hpp"

#include <algorithm>

namespace larkmoor {

Button::Button() {
    childrenTakeTaps = false;
    handCursor = true;
    listen(events::ENTER, {this, [this] { show(Look::Over); }});
    listen(events::PRESS, {this, [this] { show(Look::Down); }});
    listen(events::RELEASE, {this, [this] { show(Look::Over); }});
    listen(events::LEAVE, {this, [this] { show(Look::Up); }});
}

void Button::addLook(const std::shared_ptr<DisplayObject>& art, std::vector<Look> looks) {
    parts_.push_back({art.get(), art->alpha, std::move(looks)});
    addChild(art);
    show(look_);
}

void Button::show(Look look) {
    look_ = look;
    // The other looks turn clear rather than hidden. They go on taking taps, so a pressed look
    // that is smaller does not slip from under the finger.
    for (const Part& part : parts_) {
        if (part.art) {
            part.art->alpha = std::ranges::count(part.looks, look) > 0 ? part.alpha : 0;
        }
    }
}

} // namespace larkmoor
