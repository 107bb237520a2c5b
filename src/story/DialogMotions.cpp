/*
 * Moves a page's speaker and text box together, in and out. A speaker whose name does not end in
 * "_right" uses the left side.
 */
#include "story/DialogMotions.hpp"

#include "platform/time/Tweens.hpp"

namespace larkmoor::DialogMotions {

namespace {

constexpr double BOX_FIRST_Y = 460;
constexpr double BOX_SHOWN_Y = 386;
constexpr double BOX_GONE_Y = 420;

bool standsRight(const DisplayObject& speaker) {
    return speaker.name.ends_with("_right");
}

} // namespace

void park(DisplayObject& textBox) {
    // The box rises from 460 to 386 and sinks only to 420 on leaving, so without another park the
    // next page's box starts from there.
    textBox.y = BOX_FIRST_Y;
    textBox.alpha = 0;
}

void slideIn(DisplayObject& speaker, DisplayObject& textBox) {
    speaker.visible = true;
    speaker.x = standsRight(speaker) ? STAGE_WIDTH / 2 : -STAGE_WIDTH;
    tween(speaker, IN_SECONDS, {.x = 0}, {.ease = ease::quintOut});
    tween(textBox, IN_SECONDS, {.y = BOX_SHOWN_Y, .autoAlpha = 1}, {.ease = ease::quintOut});
}

void slideOut(DisplayObject& speaker, DisplayObject& textBox, Callback gone) {
    // Starts from the resting place even if the slide in has not finished.
    speaker.x = 0;
    tween(speaker, OUT_SECONDS, {.x = standsRight(speaker) ? STAGE_WIDTH : -STAGE_WIDTH},
          {.ease = ease::expoIn});
    // The callback hangs on the box alone, which is enough as both tweens last equally long.
    tween(textBox, OUT_SECONDS, {.y = BOX_GONE_Y, .autoAlpha = 0},
          {.ease = ease::quintIn, .then = std::move(gone)});
}

} // namespace larkmoor::DialogMotions
