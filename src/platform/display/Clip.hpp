#pragma once

#include "platform/display/Container.hpp"

#include <map>
#include <variant>

namespace larkmoor {

struct Movie;
struct MovieNode;

/// A container drawn in the editor, with frames numbered from 1. Classes that give art its
/// behaviour derive from it. One made directly is empty and has a single frame.
class Clip : public Container {
public:
    /// A number or a label.
    using Frame = std::variant<int, std::string>;

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    /// The last label at or before the current frame; empty if there is none.
    std::string currentLabel() const;

    /// Takes effect within the call. Children that stand on both frames stay as they are, as do
    /// those added by code; the others leave, or are made fresh and join; then the frame's script
    /// runs. The current frame, and an unknown label, do nothing but the latter is logged.
    void goToFrame(const Frame& frame);
    /// Stepping never wraps.
    void nextFrame() { goToFrame(frame_ + 1); }
    void previousFrame() { goToFrame(frame_ - 1); }

    /// Moves on one frame at every frame tick, and from the last to the first.
    void play();
    void stop();

    /// Runs on each arrival at the frame; for the frame it starts on, when it joins the stage.
    void onFrame(Frame frame, Callback script);

    /// Gives it its art. The library does this, right after making it.
    void setTimeline(std::shared_ptr<const Movie> movie, const MovieNode& timeline);

protected:
    void afterJoining() override;

private:
    std::optional<int> numberOf(const Frame& frame) const;
    void arrange();
    std::size_t depthFor(std::size_t part) const;
    void runScripts();
    void playOn();

    std::shared_ptr<const Movie> movie_;
    const MovieNode* timeline_ = nullptr;
    /// For each of the timeline's children: whether it stands now, and what was made of it.
    std::vector<std::optional<Watched<DisplayObject>>> parts_;
    std::vector<std::pair<Frame, Callback>> scripts_;
    int frame_ = 1;
    bool scriptsDue_ = true;
};

} // namespace larkmoor
