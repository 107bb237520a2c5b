#pragma once

#include "scenes/Scene.hpp"

namespace larkmoor {

/// The last door, which the large cable riddle opens. Nothing here is saved, and no way leads back.
class Level03_frame03 : public Scene {
public:
    Level03_frame03();

private:
    void applyProgress() override;

    void cableRiddleCompleted();
};

} // namespace larkmoor
