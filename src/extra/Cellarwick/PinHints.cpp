/*
 * Leads the player to the pin and then to the chains, with a glow and a pulsing finger. The finger
 * first marks the pin in the cell; once the pin is taken, it hops between the pin's icon and the
 * chains. Pulses and hops have no end of their own, so they last until they are stopped by hand.
 */
#include "extra/Cellarwick/PinHints.hpp"

#include "extra/Cellarwick/Items.hpp"
#include "platform/time/Tweens.hpp"

namespace larkmoor::episodes::cellarwick {

namespace {

const Motion PULSE{.repeat = Motion::ENDLESS, .yoyo = true};

} // namespace

PinHints::PinHints(Clip& cell, const Inventory& inventory)
    : cell_(cell), inventory_(inventory), finger_(cell.child("_fingerPrint")) {
    finger_.setTakesTaps(false);
    finger_.visible = false;
}

void PinHints::spillaGlow(bool turnOn) {
    Clip& glow = cell_.child("_spillaGlow");
    glow.visible = turnOn;
    turnOn ? tween(glow, 1, {.alpha = 0.3}, PULSE) : stopTweens(glow);
}

void PinHints::pointAtPin() {
    if (const Clip& pin = cell_.child("PICK_spilla"); pin.visible) {
        showFinger();
        finger_.moveTo(pin.position());
    }
}

void PinHints::pointAtIconAndChains() {
    showFinger();
    hop();
}

void PinHints::showFinger() {
    // Alpha and scale start afresh, as an earlier pulse may have left them midway.
    finger_.visible = true;
    finger_.alpha = 1;
    finger_.setScale(1);
    tween(finger_, 0.8, {.scale = 0.85, .alpha = 0.1}, PULSE);
}

void PinHints::hop() {
    const Clip* icon = inventory_.heldIcon(iconOf(Item::spilla));
    // While the icon is held the finger changes sides each second; without one it stays on the
    // chains.
    atIcon_ = !atIcon_ && icon != nullptr;
    finger_.moveTo(atIcon_ ? icon->position() : cell_.child("USE_spilla").position());
    delayedCall(1, {this, &PinHints::hop});
}

void PinHints::hideFingerPrintTut() {
    // Without this the next hop would still come, and book another after it.
    cancelDelayedCalls({this, &PinHints::hop});
    stopTweens(finger_);
    finger_.visible = false;
}

} // namespace larkmoor::episodes::cellarwick
