/*
 * Plays a pile of pictures by fading them one at a time, from the last child down to the first.
 * The first start loads the clip and keeps its pictures; a later one goes straight to the fading.
 * The end of each fade starts the next, and the end of the last makes all pictures opaque again
 * before the player leaves the overlay.
 */
#include "extra/Cellarwick/GameAnimation.hpp"

#include "platform/time/Tweens.hpp"

namespace larkmoor::episodes::cellarwick {

GameAnimation::GameAnimation(Main& main, std::string_view key) : CutScene(main) {
    name = key;
}

void GameAnimation::startAnim(Callback callBack) {
    if (!cover()) {
        return;
    }
    // Stored only once cover() has succeeded, so a refused start leaves the running one's callback
    // alone.
    callBack_ = std::move(callBack);
    if (pictures_ == nullptr) {
        main().loader.loadAsset(name, {this, &GameAnimation::animAssetLoaded});
    } else {
        fadePicture(pictures_->children().size() - 1);
    }
}

void GameAnimation::animAssetLoaded(const std::shared_ptr<Clip>& movie) {
    pictures_ = &dynamic_cast<Container&>(addChild(movie->children().at(0)));
    fadePicture(pictures_->children().size() - 1);
}

void GameAnimation::fadePicture(std::size_t index) {
    const auto faded = [this, index] {
        // With three pictures the fades run 2, 1, 0: the callback comes as 1 ends, while 0 is
        // still opaque.
        if (index == 1) {
            callBack_();
        }
        index > 0 ? fadePicture(index - 1) : animFinished();
    };
    tween(*pictures_->children().at(index), 1, {.alpha = 0}, {.then = {this, faded}});
}

void GameAnimation::animFinished() {
    for (const auto& picture : pictures_->children()) {
        picture->alpha = 1;
    }
    removeFromParent();
}

} // namespace larkmoor::episodes::cellarwick
