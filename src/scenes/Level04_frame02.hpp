#pragma once

#include "scenes/Scene.hpp"

namespace larkmoor {

/// The empty cell off the second corridor, with a screwdriver in its drawer.
class Level04_frame02 : public Scene {
public:
    Level04_frame02();

private:
    void applyProgress() override;

    void cassettoAperto() const;
};

} // namespace larkmoor
