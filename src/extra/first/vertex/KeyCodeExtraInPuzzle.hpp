#pragma once

#include "adventure/Keypad.hpp"
#include "extra/first/LevelContainerExtra.hpp"

namespace larkmoor {

/// The log-in page of the vertex-shape window. The right code takes it away at once, and for good.
class KeyCodeExtraInPuzzle : public Keypad {
public:
    static constexpr std::string_view CODE = "8061";

private:
    bool accepts(const std::string& code) override { return code == CODE; }
    void announce(const std::string& code) override { chapters().dispatch(code); }
    void unlock() override {
        confirm();
        visible = false;
    }
};

} // namespace larkmoor
