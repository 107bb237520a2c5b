#pragma once

#include "scenes/Scene.hpp"

namespace larkmoor {

/// The washroom. Its cistern needs a screwdriver, and hides a gas cylinder and a code.
class Level02_frame02 : public Scene {
public:
    Level02_frame02();

private:
    void applyProgress() override;
    void showProgress() const override;

    void sbloccaCassettaToilette();
};

} // namespace larkmoor
