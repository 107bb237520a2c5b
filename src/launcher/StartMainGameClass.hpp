#pragma once

#include "platform/display/Container.hpp"

namespace larkmoor {

/// The entry object: half a second after it joins the stage, it creates the launcher.
class StartMainGameClass : public Container {
public:
    static constexpr double PAUSE_SECONDS = 0.5;

    StartMainGameClass();
};

} // namespace larkmoor
