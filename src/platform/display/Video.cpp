/*
 * Plays a stream by asking it, at each frame tick, for the picture due after the time passed on
 * the game's clock since play(). A file that cannot be opened or breaks midway leaves stream_
 * null, which update() reports as false through the finished callback.
 */
#include "platform/display/Video.hpp"

#include "platform/Run.hpp"
#include "platform/assets/AssetFolder.hpp"
#include "platform/core/Files.hpp"
#include "platform/display/Stage.hpp"
#include "platform/graphics/Picture.hpp"

#include <cmath>
#include <utility>

namespace larkmoor {

namespace {

/// Shown once: kept at the screen's size, it would only be copied a second time.
class VideoFrame : public Picture {
public:
    using Picture::Picture;
    bool isWorthKeeping() const override { return false; }
};

} // namespace

void Video::play(const std::string& path, Bound<bool> finished) {
    close();
    path_ = path;
    finished_ = std::move(finished);
    startedAt_ = run().clock().now();
    attempt([this] { stream_ = run().services().video.open(run().assets().resolve(path_)); });
    // Registered even when opening failed, so that the failure is reported from update() and not
    // from inside play().
    everyFrame({this, &Video::update});
}

// The last picture stays up, as picture_ is not dropped here.
void Video::close() {
    stream_.reset();
    finished_ = {};
    stopEveryFrame({this, &Video::update});
}

void Video::update() {
    if (stream_) {
        attempt([this] {
            const double scale = run().stage().pixelsPerUnit;
            const PictureSize shownAt{int(std::lround(area_.width * scale)),
                                      int(std::lround(area_.height * scale))};
            if (const Surface frame =
                    stream_->advanceTo(toSeconds(run().clock().now() - startedAt_), shownAt)) {
                picture_ =
                    std::make_shared<VideoFrame>(std::make_shared<Pixels>(frame), area_, true);
            }
        });
    }
    if (!stream_ || stream_->ended()) {
        const bool playedToEnd = stream_ != nullptr;
        // Copied, since close() empties finished_. Closing comes before the call, so that a
        // callback that starts the next video does not have it stopped.
        const Bound<bool> finished = finished_;
        close();
        finished(playedToEnd);
    }
}

void Video::attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const FileError& error) {
        logLoadFailure(path_, error);
        stream_.reset();
    }
}

} // namespace larkmoor
