#pragma once

#include "playtest/Playtest.hpp"

#include <map>

namespace larkmoor::playtest {

/// Plays a puzzle that is on the screen to its end. It may read the board, but it moves only by
/// taps, drags and keys.
using Solver = std::function<void(Playtest&)>;
using Solvers = std::map<std::string, Solver>;

/// The game's solvers, by the name that a script's `solve` gives.
Solvers gameSolvers();

} // namespace larkmoor::playtest
