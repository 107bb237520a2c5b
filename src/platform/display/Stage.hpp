#pragma once

#include "platform/display/Container.hpp"

namespace larkmoor {

/// The root of all that shows, STAGE_WIDTH by STAGE_HEIGHT. It takes the taps that nothing else
/// does.
class Stage : public Container {
public:
    Stage() { becomeStage(); }

    Perspective perspective;
    /// How many of the screen's pixels a unit takes, once there is a screen: what is made at
    /// its final size, such as a video's pictures, is made at this.
    double pixelsPerUnit = 0;
};

} // namespace larkmoor
