#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

/// The help pages, one to a frame.
class HelpMC : public Clip {
public:
    HelpMC();

    /// Turns to the first page.
    void init() { goToFrame(1); }
};

} // namespace larkmoor
