#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

/// The clue board: the scraps ("foglietti") of the torn note, to be dragged together. It checks
/// nothing; the player reads the code off them.
class PuzzleFoglietti : public Clip {
public:
    PuzzleFoglietti();

private:
    void onPress(Event& press);
    void onRelease();

    /// The scrap that is being dragged.
    Watched<DisplayObject> fogliettoSelezionato_;
};

} // namespace larkmoor
