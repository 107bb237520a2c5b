#pragma once

#include "adventure/Dialogs.hpp"
#include "adventure/Sounds.hpp"
#include "platform/display/Clip.hpp"

namespace larkmoor {

class guiMC;
class Inventario;
class QuillmoorCrossProm;

/// All that the extra chapters may use of the main adventure.
struct AdventureHooks {
    /// What, after how many seconds, and what to do when it closes.
    Bound<Dialog, double, Callback> callDialog;
    Bound<SoundEffect> reproduceSound;
    /// Every entry brings a new column, so read it at each use.
    Watched<Inventario> _inventario;
    /// Null while the start menu is up.
    std::function<guiMC*()> _gui;
    /// Null until the player has opened it from the options panel.
    std::function<QuillmoorCrossProm*()> _crossProm;
    bool gameDebugMode = false;
    Callback showWalkThrough;
    /// Opens the progress window.
    Callback ask4Review;
    Bound<std::string_view> gameCenterAchievement;
};

/// What the main adventure knows of the extra chapters' container, the first child of their movie.
class ExtraChapters : public Clip {
public:
    /// Called at every entry, after the container has joined the stage.
    virtual void initFunctions(AdventureHooks hooks) = 0;
};

} // namespace larkmoor
