/*
 * Steps a container through the frames of a timeline, making, posing and removing the editor's
 * children on the way. goToFrame sets the frame, has arrange bring the children into line, then
 * runs the frame's scripts; playing repeats that at each tick. parts_ runs parallel to the
 * timeline's children: an empty slot is a part that does not stand now, while a filled slot whose
 * object is gone is not made again until the part has left and returned.
 */
#include "platform/display/Clip.hpp"

#include "platform/Run.hpp"
#include "platform/assets/Library.hpp"
#include "platform/assets/MovieFile.hpp"
#include "platform/core/Log.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/Ease.hpp"

#include <algorithm>
#include <utility>

namespace larkmoor {

namespace {

bool standsOn(const MovieNode& node, int frame) {
    return node.standsOn.empty() || std::ranges::count(node.standsOn, frame) > 0;
}

void pose(DisplayObject& part, const MovieNode& node, int frame) {
    // `to` is the first key at or after the frame, `from` the one before it. With keys at 1 and
    // 11, frame 6 gives t = 0.5. Before the first key or after the last, both are the same key and
    // t is 1, which avoids a division by zero. There must be at least one key.
    const auto next = std::ranges::lower_bound(node.keys, frame, {}, &Keyframe::frame);
    const Keyframe& to = next == node.keys.end() ? node.keys.back() : *next;
    const Keyframe& from = next == node.keys.begin() ? to : *std::prev(next);
    const double t = &from == &to ? 1 : double(frame - from.frame) / (to.frame - from.frame);
    const double share = to.smooth ? ease::sineInOut(t) : t;

    part.setMatrix(node.matrix *
                   Matrix::translation(from.offset + (to.offset - from.offset) * share) *
                   Matrix::rotation(std::lerp(from.rotation, to.rotation, share)) *
                   Matrix::scaling(std::lerp(from.scale, to.scale, share)));
    part.alpha = node.alpha * std::lerp(from.alpha, to.alpha, share);
}

} // namespace

int Clip::totalFrames() const {
    return timeline_ != nullptr ? timeline_->length : 1;
}

std::string Clip::currentLabel() const {
    std::pair<int, std::string> latest;
    if (timeline_ != nullptr) {
        for (const auto& [label, frame] : timeline_->labels) {
            if (frame <= frame_) {
                // Pairs compare by frame first, so the latest label wins whatever the map's order;
                // of two on one frame, the name that sorts last does.
                latest = std::max(latest, {frame, label});
            }
        }
    }
    return latest.second;
}

std::optional<int> Clip::numberOf(const Frame& frame) const {
    if (const int* number = std::get_if<int>(&frame)) {
        return *number;
    }
    const auto& label = std::get<std::string>(frame);
    if (timeline_ != nullptr && timeline_->labels.contains(label)) {
        return timeline_->labels.at(label);
    }
    return std::nullopt;
}

void Clip::goToFrame(const Frame& frame) {
    const std::optional<int> number = numberOf(frame);
    if (!number) {
        logLine("\"{}\" has no frame labelled \"{}\"", name, std::get<std::string>(frame));
        return;
    }
    const int target = std::clamp(*number, 1, totalFrames());
    if (target != frame_) {
        // A handler or script below may let go of the last other reference to the clip.
        const auto kept = shared(*this);
        frame_ = target;
        // Set before arrange, whose handlers may move the clip on: the inner call then runs the
        // scripts for its frame, and this one finds none due.
        scriptsDue_ = true;
        arrange();
        runScripts();
    }
}

void Clip::play() {
    everyFrame({this, &Clip::playOn});
}

void Clip::stop() {
    stopEveryFrame({this, &Clip::playOn});
}

void Clip::playOn() {
    // Of 5 frames, 3 leads to 4 and 5 to 1; a clip with one frame stays put.
    goToFrame(frame_ % totalFrames() + 1);
}

void Clip::onFrame(Frame frame, Callback script) {
    scripts_.emplace_back(std::move(frame), std::move(script));
}

void Clip::setTimeline(std::shared_ptr<const Movie> movie, const MovieNode& timeline) {
    movie_ = std::move(movie);
    // Only the address is kept, so the node must outlive the clip; for a node that is part of
    // `movie`, movie_ sees to that.
    timeline_ = &timeline;
    parts_.assign(timeline.children.size(), std::nullopt);
    arrange();
    if (timeline.plays) {
        play();
    }
}

void Clip::afterJoining() {
    // scriptsDue_ starts out true, so the starting frame's scripts wait for this. Joining again on
    // the same frame runs nothing.
    runScripts();
}

/// Brings the editor's children into line with the current frame. No handler runs before the
/// bookkeeping is whole, since any of them may send the clip to yet another frame.
void Clip::arrange() {
    Children arriving;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const MovieNode& node = timeline_->children[i];
        if (!standsOn(node, frame_)) {
            continue;
        }
        if (!parts_[i]) {
            arriving.push_back(run().library().build(movie_, node));
            insert(arriving.back(), depthFor(i));
            parts_[i] = arriving.back().get();
        }
        if (DisplayObject* part = parts_[i]->get(); part != nullptr && !node.keys.empty()) {
            pose(*part, node, frame_);
        }
    }
    Children leaving;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (parts_[i] && !standsOn(timeline_->children[i], frame_)) {
            if (DisplayObject* part = parts_[i]->get()) {
                leaving.push_back(shared(*part));
            }
            parts_[i].reset();
        }
    }
    for (const auto& part : leaving) {
        removeChild(*part);
    }
    for (const auto& part : arriving) {
        announceJoiningOf(*part);
    }
}

/// Next to its neighbours of the editor, so that what code put above or below them stays there.
std::size_t Clip::depthFor(std::size_t part) const {
    const auto depthOfPart = [this](std::size_t i) {
        return depthOf(parts_[i] ? parts_[i]->get() : nullptr);
    };
    // The nearest neighbour below decides, even one about to leave, since arrange removes nothing
    // until the new parts are in. If part 0 is at depth 2, part 1 goes to 3.
    for (std::size_t below = part; below-- > 0;) {
        if (const auto depth = depthOfPart(below)) {
            return *depth + 1;
        }
    }
    for (std::size_t above = part + 1; above < parts_.size(); ++above) {
        if (const auto depth = depthOfPart(above)) {
            return *depth;
        }
    }
    return 0;
}

void Clip::runScripts() {
    if (!std::exchange(scriptsDue_, false)) {
        return;
    }
    const int frame = frame_;
    // Walks a copy, since a script may add others through onFrame. Once a script has moved the
    // clip to another frame, the rest are skipped.
    for (const auto& [when, script] : std::vector(scripts_)) {
        if (frame_ == frame && numberOf(when) == frame) {
            script();
        }
    }
}

} // namespace larkmoor
