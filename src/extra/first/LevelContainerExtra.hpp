#pragma once

#include "adventure/ExtraChapters.hpp"
#include "platform/Run.hpp"

namespace larkmoor {

/// The extra chapters' container, whose frames are their menu and their rooms. It is also their
/// event bus: rooms, puzzles and mini-games `dispatch` named events on it and `listen` to it.
class LevelContainerExtra : public ExtraChapters, public SingleInstance<LevelContainerExtra> {
public:
    LevelContainerExtra();

    /// Replaced at every entry, so read them at each use.
    AdventureHooks hooks;
    /// The label of the room that was built last.
    std::string currentLevelExtra = "Level01";

    void initFunctions(AdventureHooks given) override;

    /// An unknown label is logged, and the room stays.
    void goToLevel(const std::string& frame) { goToFrame(frame); }

private:
    void inseritoInStage();
};

/// For all that lies inside the container, which is recorded before any of that joins the stage.
inline LevelContainerExtra& chapters() {
    return *LevelContainerExtra::getInstance();
}

} // namespace larkmoor
