#pragma once

#include "episodes/Inventory.hpp"

namespace larkmoor::episodes::cellarwick {

/// Teaches a new player to pick and to use: the pin glows, and a finger points at it, and then
/// hops between its icon and the chains.
class PinHints : public Owner {
public:
    PinHints(Clip& cell, const Inventory& inventory);

    void spillaGlow(bool turnOn);
    /// Does nothing once the pin has been picked up.
    void pointAtPin();
    void pointAtIconAndChains();
    void hideFingerPrintTut();

private:
    void showFinger();
    void hop();

    Clip& cell_;
    const Inventory& inventory_;
    Clip& finger_;
    bool atIcon_ = false;
};

} // namespace larkmoor::episodes::cellarwick
