#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

/// Asks whether to erase all progress. Once that is done, the only way on is to restart the game.
class WindowReset : public Clip {
public:
    WindowReset();

private:
    void onTap(Event& tap);
};

} // namespace larkmoor
