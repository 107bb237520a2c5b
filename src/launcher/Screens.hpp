#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

/// The launcher's own clips, one from each of its screen movies.
struct Screens {
    std::shared_ptr<Clip> mainLoaderMC; ///< the busy overlay
    std::shared_ptr<Clip> mainLKGameMenu;
    std::shared_ptr<Clip> coverGameMC; ///< a thin frame over everything
    std::shared_ptr<Clip> homeBTN;
    std::shared_ptr<Clip> _sidePanel;
    std::shared_ptr<Clip> _tutAssets;
};

} // namespace larkmoor
