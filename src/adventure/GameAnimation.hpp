#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

/// A cut-out animation: a pile of pictures, of which the top one fades to show the next.
class GameAnimation : public Clip {
public:
    /// Called when a run ends with two pictures left, the bottom one in view; not twice within 2 s.
    Callback animationFinished;
    /// A run stops at this many pictures. The top one of them stays on the pile, faded out.
    int stopAnim = 0;

    /// Starts a run from the picture on top, or goes on with one.
    void animazione();
    /// Jumps ahead by taking away that many pictures at once.
    void showFrame(int num);

protected:
    int pictures() const { return int(children().size()); }

private:
    void ProssimoFrame(); ///< next frame

    bool hasJustFinished_ = false;
};

} // namespace larkmoor
