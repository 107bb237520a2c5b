#pragma once

#include "adventure/Levels.hpp"

namespace larkmoor {

/// The end scene. Its buttons are controls of the scene base.
class OriginalGameCompleted : public Levels {
public:
    OriginalGameCompleted();

private:
    void inseritoInStage();
};

} // namespace larkmoor
