#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

/// What the launcher knows of an episode's root. It makes one by the name of its class, and the
/// root starts itself when it first joins the stage.
class Episode : public Clip {
public:
    /// The help icon beside the home button was tapped.
    virtual void showHelpWIN() = 0;
};

} // namespace larkmoor
