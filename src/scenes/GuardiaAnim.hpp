#pragma once

#include "adventure/GameAnimation.hpp"

namespace larkmoor {

/// The cell's guard, in ten pictures: six of him coming in, one standing, and three of his fall.
class GuardiaAnim : public GameAnimation {
public:
    GuardiaAnim();

    /// He is heard a moment later, and then walks in. He comes only once.
    void callGuard();
    /// He falls, from wherever he has got to; `callBack` runs when he lies on the floor.
    void hitGuard(Callback callBack);

    // For a story that goes on from a save.
    void guardInTheRoom();
    void guardOnTheFloor();

private:
    void walkIn();
    void skipTo(int picturesLeft);

    bool isCalled_ = false;
    bool isHit_ = false;
};

} // namespace larkmoor
