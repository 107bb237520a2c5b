#pragma once

#include "extra/first/LevelsExtra.hpp"

namespace larkmoor {

/// The last extra room. By day an inmate gives the hero a lens, which shows the code of the second
/// room's computer. By night the technician is gone from the rope game, which opens the way out.
class Level04Extra : public LevelsExtra {
public:
    Level04Extra();

private:
    void listenForSteps() override;
    void applyViewProgress() override;

    void carceratoDialog();
    void giveLens2Hero();
    void unlockPaperWithLens();
    void ballRopePuzzleRisolto();
};

} // namespace larkmoor
