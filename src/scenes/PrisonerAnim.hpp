#pragma once

#include "adventure/GameAnimation.hpp"

namespace larkmoor {

/// The second corridor's prisoner tearing up his note, in seven pictures.
class PrisonerAnim : public GameAnimation {
public:
    PrisonerAnim() { stopAnim = 2; }

    /// Plays once; `callBack` runs when the last picture shows.
    void tearPaper(Callback callBack);
};

} // namespace larkmoor
