#pragma once

#include "scenes/Scene.hpp"

namespace larkmoor {

class ComputerRiddles;

/// The second corridor. Each of two codes opens the locker on one of the computer's riddles: the
/// spheres open the cell here, and the hexagons the one in the third block. The prisoner knows the
/// first code, and wants a radio for it. The keypad takes one code a visit, and one more once the
/// spheres have opened the cell.
class Level04 : public Scene {
public:
    Level04();

private:
    void applyProgress() override;
    void showDoors() const;
    void showTornPaper() const;

    void prisonerSayNo();
    void prisonerSayNoDelay() const;
    void radio2ThePrisoner();

    void armadiettoUnlocked() const;
    void hexagonRiddle() const;
    void initCompRiddle();
    void closeCompRiddle() const;
    void solveRiddle();
    void sphereRiddleSolved();
    void delayedRiddleSolved() const;
    void hexagonRiddleSolved() const;
    void lockComputer() const;

    ComputerRiddles& computer() const;
};

} // namespace larkmoor
