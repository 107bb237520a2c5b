#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

/// A riddle that lies hidden over its room until a hotspot shows it, with a close button and a skip
/// button. It builds its board when it is first opened, and keeps it for the run.
class RiddleWindow : public Clip {
protected:
    explicit RiddleWindow(std::string_view closeButton);

    /// Calls `init` the first time that this event is heard on the stage.
    void initOn(std::string_view activation);
    virtual void init() = 0;
    /// The board on show is solved, or skipped.
    virtual void whenSolved() = 0;

    /// Hides it, and brings the item column back.
    void close();
    /// Draws the eye to the skip button.
    void growSkipButton() const;

private:
    void activate();
    void clickHandler(Event& tap);

    std::string_view closeButton_;
    bool isBuilt_ = false;
};

} // namespace larkmoor
