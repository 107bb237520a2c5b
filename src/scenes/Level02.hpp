#pragma once

#include "scenes/Scene.hpp"

namespace larkmoor {

/// The first corridor. One code opens the locker, with its lever and its computer, and another the
/// way down to the basement. The side cells are entered once the computer has opened their door and
/// the fuse box under the manhole has cut the camera.
class Level02 : public Scene {
public:
    Level02();

private:
    void applyProgress() override;
    void showProgress() const override;

    void armadiettoUnlock();
    void apriTombino();
    void cableRiddleCompleted();
    void computerRiddleUnlocked();
    void sgabuzzinoUnlocked();
};

} // namespace larkmoor
