#pragma once

#include "scenes/Scene.hpp"

namespace larkmoor {

/// The basement. The way on is a trap door, which the computer opens and a camera watches; the
/// camera is reached by the ladder.
class Level03 : public Scene {
public:
    Level03();

private:
    void applyProgress() override;
    void showProgress() const override;

    void scalaMossa();
    void cameraWrappata();
    void showTapeWrapped() const { child("SmartTape").goToFrame(2); }
    void cubeRiddleSolved();
};

} // namespace larkmoor
