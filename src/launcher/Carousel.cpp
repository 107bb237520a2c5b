/*
 * Keeps one icon of the ring in the middle while the one before it slides away and fades. Every
 * change ends in show, which sets the current index.
 */
#include "launcher/Carousel.hpp"

#include "platform/time/Tweens.hpp"

namespace larkmoor {

namespace {

constexpr double SLIDE_DISTANCE = 200;
constexpr double SLIDE_SECONDS = 0.3;

} // namespace

Carousel::Carousel(std::vector<Clip*> icons, std::size_t firstShown)
    : gameIconsArray_(std::move(icons)) {
    for (Clip* icon : gameIconsArray_) {
        icon->visible = false;
    }
    show(firstShown);
}

void Carousel::move(Step step) {
    Clip& leaving = *gameIconsArray_[currentShowedIconIndex_];
    leaving.raise();
    tween(
        leaving, SLIDE_SECONDS,
        {.x = leaving.x + (step == Step::Next ? SLIDE_DISTANCE : -SLIDE_DISTANCE), .autoAlpha = 0});

    const std::size_t count = gameIconsArray_.size();
    // Adding count - 1 steps back without going below zero, which an unsigned index cannot do:
    // with seven icons, Previous takes 0 to 6, and Next takes 6 to 0.
    show((currentShowedIconIndex_ + (step == Step::Next ? 1 : count - 1)) % count);
}

void Carousel::show(std::size_t index) {
    Clip& icon = *gameIconsArray_[index];
    stopTweens(icon); // after quick taps it may still be sliding out
    icon.moveTo(STAGE_CENTRE - Point{icon.width(), icon.height()} * 0.5);
    icon.alpha = 1;
    icon.visible = true;
    currentShowedIconIndex_ = index;
}

} // namespace larkmoor
