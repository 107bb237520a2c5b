#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

/// Cheers the player on at a milestone.
class ProgressAchievedWindow : public Clip {
public:
    ProgressAchievedWindow();

private:
    void inseritoInStage();
};

} // namespace larkmoor
