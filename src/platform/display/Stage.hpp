#pragma once

#include "platform/display/Container.hpp"

namespace larkmoor {

/// The root of all that shows, STAGE_WIDTH by STAGE_HEIGHT. It takes the taps that nothing else
/// does.
class Stage : public Container {
public:
    Stage() { becomeStage(); }

    Perspective perspective;
};

} // namespace larkmoor
