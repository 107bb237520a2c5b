#pragma once

#include "scenes/Scene.hpp"

namespace larkmoor {

/// The neighbour's cell. He guards his radio until he is given a towel.
class Level02_frame03 : public Scene {
public:
    Level02_frame03();

private:
    void applyProgress() override;
    void showProgress() const override;

    void asciugamanoToPrisoner();
};

} // namespace larkmoor
