#pragma once

#include "adventure/Keypad.hpp"

namespace larkmoor {

/// The main adventure's keypad. It sends a right code as an event on the stage.
class KeyCode : public Keypad {
private:
    bool accepts(const std::string& code) override;
    void announce(const std::string& code) override;

    bool CanBeUnlocked_1212_ = true;
};

} // namespace larkmoor
