#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

/// The second corridor's computer. Each of its two riddles stands on a frame of its own, so only
/// one exists at a time: it is kept while the frame stays, and starts over when the frame returns.
class ComputerRiddles : public Clip {
public:
    void showSpheres() { goToFrame("SpheresRiddle"); }
    void showHexagons() { goToFrame("HexagonRiddle"); }
    /// Back to the screen that asks for a code.
    void showIdle() { goToFrame(1); }

    bool showsHexagons() const { return currentLabel() == "HexagonRiddle"; }
};

} // namespace larkmoor
