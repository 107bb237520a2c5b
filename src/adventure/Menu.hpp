#pragma once

#include "adventure/Levels.hpp"

namespace larkmoor {

/// The first scene. It shows for as long as it takes to fade, and then play begins by itself.
class Menu : public Levels {
public:
    Menu();

private:
    void inseritoInStage();
    void addBitmaps2Scene(int number, const DisplayObject& picture);
    void start();
};

} // namespace larkmoor
