#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

/// Shows one of a ring of icons in the middle of the stage.
class Carousel {
public:
    enum class Step { Next, Previous };

    Carousel(std::vector<Clip*> icons, std::size_t firstShown);

    /// The icon on show slides out, and its neighbour is there at once.
    void move(Step step);

    const Clip& shown() const { return *gameIconsArray_[currentShowedIconIndex_]; }

private:
    void show(std::size_t index);

    std::vector<Clip*> gameIconsArray_;
    std::size_t currentShowedIconIndex_ = 0;
};

} // namespace larkmoor
