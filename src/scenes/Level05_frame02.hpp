#pragma once

#include "scenes/Scene.hpp"

namespace larkmoor {

/// The third block's storeroom, with batteries at the bottom of a pile of boxes ("cartoni").
class Level05_frame02 : public Scene {
public:
    Level05_frame02();

private:
    void applyProgress() override;
    void showProgress() const override;

    void muoviCartoni();
};

} // namespace larkmoor
