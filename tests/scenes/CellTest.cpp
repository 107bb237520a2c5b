#include "support/Support.hpp"

namespace larkmoor {
namespace {

struct Cell : GameTest {};

TEST_F(Cell, IsPlayedThroughWithARestartAfterEveryStep) {
    walkWithRestarts("cell");
    game.await("Level02_ArrowOut");
}

} // namespace
} // namespace larkmoor
