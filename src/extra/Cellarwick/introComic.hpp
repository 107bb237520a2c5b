#pragma once

#include "episodes/GameAudio.hpp"
#include "platform/display/Clip.hpp"

namespace larkmoor::episodes::cellarwick {

/// Plays the comic page: the first of its five panels is uncovered by itself, and the others by a
/// tap each. One more tap closes it.
class introComic : public Owner {
public:
    explicit introComic(const GameAudio& audio) : audio_(audio) {}

    /// The caller has put the page on the stage, and takes it off again in `introFinished`.
    void init(Clip& comicMC, Callback introFinished);

private:
    void runningAnimation();
    void procediConComic();
    void coverPanels();
    void fadePageOut();
    DisplayObject& coverOf(std::size_t panel) const;

    const GameAudio& audio_;
    Clip* comicMC_ = nullptr;
    Callback introFinished_;
    std::size_t uncovered_ = 0;
};

} // namespace larkmoor::episodes::cellarwick
