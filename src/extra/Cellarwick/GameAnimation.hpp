#pragma once

#include "extra/Cellarwick/CutScene.hpp"

namespace larkmoor::episodes::cellarwick {

/// Plays a flip-book: a pile of pictures that fade away from the top, a second each. It leaves the
/// overlay when it ends; one that is held on to plays again without loading.
class GameAnimation : public CutScene {
public:
    GameAnimation(Main& main, std::string_view key);

    /// `callBack` runs when only the last picture is left, so what it changes comes into view as
    /// that one fades. Does nothing while it is loading or playing.
    void startAnim(Callback callBack = {});

private:
    void animAssetLoaded(const std::shared_ptr<Clip>& movie);
    void fadePicture(std::size_t index);
    void animFinished();

    Container* pictures_ = nullptr;
    Callback callBack_;
};

} // namespace larkmoor::episodes::cellarwick
