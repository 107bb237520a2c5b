#pragma once

#include "scenes/Scene.hpp"

namespace larkmoor {

/// The third block. Its prisoner shows a code in exchange for toilet paper, and its storeroom is
/// opened from the second corridor.
class Level05 : public Scene {
public:
    Level05();

private:
    void applyProgress() override;
    void showProgress() const override;

    void carta2Prisoner();
    void watchPaper() const;
};

} // namespace larkmoor
