#pragma once

#include "adventure/Room.hpp"

namespace larkmoor {

/// The base of every scene of the main adventure. Its events go to the stage.
class Levels : public Room {
public:
    /// The area on show, "Level01" to "Level05". The rooms of an area share its name.
    static std::string& currentLevel();

    /// "Already on stage": the switcher shows a scene again that it has kept.
    virtual void giaInStage() {}

protected:
    /// Fades out, and starts play from the saved progress.
    void launchGameFromMenu() { assolvenza(""); }

    /// Loads the scene's picture movie, and calls `draw` with each of its first `count` pictures,
    /// one at every second frame. The loading screen is up until then; `ready` runs after it has
    /// gone.
    void drawPictures(std::string_view key, int count, Bound<int, const DisplayObject&> draw,
                      Callback ready);

    DisplayObject& bus() const final;
    void lookAt(std::string_view thing) final;

private:
    bool onControl(DisplayObject& tapped) final;
    void arrive(const std::string& destination) final;
};

} // namespace larkmoor
