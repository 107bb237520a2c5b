#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

/// A card of the memory puzzle. It turns about its upright axis, ten degrees to a frame. Its first
/// two children are its faces, the back on top.
class Card_FlipCardPuzzle : public Clip {
public:
    Card_FlipCardPuzzle();

    /// Turns it face up and then calls back. It takes no taps until it has been covered again.
    void revealCard(Callback callBack);
    void coverCard();
    /// Turns it face up for a moment, and calls back as it starts down again.
    void carousel(Callback carousellFinished);

    bool isFaceUp() const { return isFaceUp_; }

private:
    enum class Turn { None, Reveal, Show, Cover };

    void start(Turn turn, Callback then);
    void onEnterFrameCard();
    void turnUp();
    void turnDown();
    /// The face beneath lies wholly under the one on top, and would only cost drawing.
    void showTopFace();

    Turn turn_ = Turn::None;
    Callback then_;
    int waitingTime_ = 0; ///< frames spent face up in a show
    bool isFaceUp_ = false;
};

} // namespace larkmoor
