/*
 * Shows a stage's name on a full black card and counts frames down to its end.
 */
#include "extra/first/cube/Popup_StageName.hpp"

#include "extra/first/cube/ImageManager.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"

#include <algorithm>

namespace larkmoor::glimmerbox {

Popup_StageName::Popup_StageName(std::string_view stageName) {
    const TextStyle style{.size = 32, .weight = 700, .colour = WHITE, .align = Align::Centre};
    name = "stageCard";
    addChild(std::make_shared<Shape>(VIEW, BLACK));
    addChild(std::make_shared<TextField>(style, VIEW)).setText(std::string(stageName));
}

void Popup_StageName::Update() {
    // Stays at 1 for the first 60 updates, then falls from 29/30 to 0 at the 90th.
    alpha = std::min(double(--framesLeft_) / FADE_FRAMES, 1.0);
}

} // namespace larkmoor::glimmerbox
