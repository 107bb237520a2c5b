/*
 * Turns taps on named keys into digits on the display, and asks accepts() about the text after
 * each tap. A right code blocks the keys for half a second; then announce() gets it and the keypad
 * hides. The display's text is the only record of what was typed.
 */
#include "adventure/Keypad.hpp"

#include "adventure/Game.hpp"
#include "adventure/Inventario.hpp"
#include "adventure/Sounds.hpp"
#include "platform/display/TextField.hpp"
#include "platform/time/Clock.hpp"

#include <algorithm>

namespace larkmoor {

namespace {

/// The keys' names: zero to nine in Italian.
constexpr std::array<std::string_view, 10> DIGITS{"zero",   "uno", "due",   "tre",  "quattro",
                                                  "cinque", "sei", "sette", "otto", "nove"};
constexpr std::size_t CODE_LENGTH = 4;

} // namespace

Keypad::Keypad() {
    listen(events::TAP, {this, &Keypad::onTap});
}

TextField& Keypad::display() const {
    return child<TextField>("inputCode");
}

void Keypad::onTap(Event& tap) {
    tap.stop();
    // A tap during the wait could change the text that confirm() is about to announce.
    if (isUnlocking_) {
        return;
    }
    const std::string& key = tap.target->name;
    const std::string& typed = display().text();
    if (const auto* digit = std::ranges::find(DIGITS, key); digit != DIGITS.end()) {
        // A key's place in DIGITS is its value, so "tre" adds a 3. A fifth digit starts a new
        // code: after 1234, "cinque" leaves just 5.
        display().setText((typed.size() < CODE_LENGTH ? typed : "") +
                          std::to_string(digit - DIGITS.begin()));
    } else if (key == "erase") {
        display().setText("");
    } else if (key == "_CloseBTN") {
        close();
    }
    if (accepts(display().text())) {
        unlock();
    }
}

void Keypad::unlock() {
    isUnlocking_ = true;
    delayedCall(0.5, {this, [this] {
                          confirm();
                          close();
                          isUnlocking_ = false;
                      }});
}

void Keypad::confirm() {
    announce(std::string(display().text()));
    playSound(Sound::KEYCODE_SOLVED);
    display().setText("");
}

void Keypad::close() {
    Game::getInstance()->_inventario->moveIn();
    visible = false;
}

} // namespace larkmoor
