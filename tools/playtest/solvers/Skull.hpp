#pragma once

#include "playtest/Playtest.hpp"

namespace larkmoor::playtest {

/// Turns Cellarwick's skull until its ring shows, and takes it.
void solveSkull(Playtest& game);

} // namespace larkmoor::playtest
