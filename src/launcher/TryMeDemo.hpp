#pragma once

#include "launcher/AssetService.hpp"

namespace larkmoor {

class Store;

/// The launcher's asset service, for its own keys.
using LoadAsset = Bound<std::string_view, Arrival<Clip>, LoadOptions>;

/// What the launcher lends the mystery-room demo of its own.
struct LauncherServices {
    /// For the demo's advert service to call when it is done. It does nothing.
    Callback removeLoadingMC;
    LoadAsset loadAsset;
    /// Does nothing: the launcher keeps every demo for the run.
    Callback deleteMovie;
    /// It takes no taps, and lies above the demo.
    std::shared_ptr<Clip> coverGameMC;
    /// "Nookhaven_Avanzamenti", which only the demo reads and writes.
    Store& store;
};

/// What the launcher knows of the mystery-room demo's root, a class of the demo's own package that
/// its movie names.
class TryMeDemo : public Clip {
public:
    /// Once in a run, at the first arrival, after the root has joined the stage. The package fills
    /// its text tables, makes its own services, and hands the demo all of them.
    virtual void handOver(LauncherServices launcher) = 0;
};

} // namespace larkmoor
