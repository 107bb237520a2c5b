#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

/// The panel that shows the studio's other games, a page each, and leads to their store pages.
class QuillmoorCrossProm : public Clip {
public:
    QuillmoorCrossProm();

    /// Shows it in the middle of the stage; if it was closed, back where it was.
    void showCrossProm();

private:
    void onTap(Event& tap);

    Watched<Container> lastParent_;
};

} // namespace larkmoor
