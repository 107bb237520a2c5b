#pragma once

#include "adventure/Keypad.hpp"

namespace larkmoor {

/// The extra rooms' keypad. It sends a right code as an event on their container.
class KeyCodeExtra : public Keypad {
private:
    bool accepts(const std::string& code) override;
    void announce(const std::string& code) override;
};

} // namespace larkmoor
