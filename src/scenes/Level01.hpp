#pragma once

#include "scenes/Scene.hpp"

namespace larkmoor {

class GuardiaAnim;

/// The cell, where every run begins. The mug on the bars calls a guard, the metal bar fells him,
/// and taking his phone opens the way out.
class Level01 : public Scene {
public:
    Level01();

    /// Its handlers keep its look up to date, so it is set up only once.
    void giaInStage() override { enterArea(); }

private:
    void applyProgress() override;
    void applyItemProgress();
    void applyGuardProgress();

    void lettoMosso();
    void cassettaTrovata();
    void asciugamanoTrovato();
    void tazzaTrovata();
    void cartaIgienicaTrovata();
    void barraTrovata();
    void corrispondenzaTazzaTrovata();
    void delayCallGuard();
    void colpisceGuardia();
    void animationEnd();
    void smartphoneTrovato();
    void checkIfFirstItemFound(double delay);

    GuardiaAnim& guard() const;

    bool firstIconCollected_ = true;
};

} // namespace larkmoor
