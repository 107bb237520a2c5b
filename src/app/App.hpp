#pragma once

namespace larkmoor {

/// Starts the game in the run under way: registers every class, and puts the entry object on the
/// stage. The game and the playtest driver both begin here.
void startApp();

} // namespace larkmoor
