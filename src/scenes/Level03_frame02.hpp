#pragma once

#include "scenes/Scene.hpp"

namespace larkmoor {

/// The passage under the trap door. The lock at its end has to be cut off.
class Level03_frame02 : public Scene {
public:
    Level03_frame02();

private:
    void applyProgress() override;
    void showProgress() const override;

    void portaSbloccata();
};

} // namespace larkmoor
