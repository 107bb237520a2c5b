#include "playtest/Solvers.hpp"

namespace larkmoor::playtest {

Solvers gameSolvers() {
    return {};
}

} // namespace larkmoor::playtest
