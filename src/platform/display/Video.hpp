#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/services/Services.hpp"
#include "platform/time/Clock.hpp"

namespace larkmoor {

/// Shows a video file, stretched over a rectangle and paced by the game's clock.
class Video : public DisplayObject {
public:
    explicit Video(const Rect& area = STAGE_RECT) : area_(area) {}

    /// `finished` runs at a later frame tick: with true at the end of the video, with false if
    /// the file is missing or damaged.
    void play(const std::string& path, Bound<bool> finished);
    /// Stops picture and sound. `finished` does not run.
    void close();

    std::shared_ptr<const Paintable> content() const override { return picture_; }
    Rect bounds() const override { return area_; }

private:
    void update();
    /// Runs a step that may find the file damaged, and closes the stream if it does.
    void attempt(const std::function<void()>& step);

    Rect area_;
    std::string path_;
    std::unique_ptr<VideoStream> stream_;
    GameTime startedAt_{};
    Bound<bool> finished_;
    std::shared_ptr<const Paintable> picture_;
};

} // namespace larkmoor
