/*
 * Sound and video requests are noted and given a result at once. Game centre answers go through
 * delayedCall instead, which keeps the interface's rule that they come after the call.
 */
#include "platform/services/RecordingServices.hpp"

#include "platform/core/Files.hpp"
#include "platform/time/Clock.hpp"

namespace larkmoor {

namespace {

class BlackVideo : public VideoStream {
public:
    explicit BlackVideo(double length) : length_(length) {}

    Surface advanceTo(double seconds, PictureSize /*shownAt*/) override {
        // The latest moment asked for is all that ended() goes by: with a length of 1, asking for
        // 0.5 leaves it running and 1.0 ends it.
        played_ = seconds;
        Surface frame(1, 1);
        frame.pixels()[0] = 0xff000000;
        return frame;
    }

    bool ended() const override { return played_ >= length_; }

private:
    double length_;
    double played_ = 0;
};

} // namespace

int RecordingSound::play(const SoundFile& file, int times) {
    played.push_back(file.path);
    lastTimes = times;
    // The first playback is 1, so number n belongs to played[n - 1].
    return ++playbacks;
}

std::unique_ptr<VideoStream> RecordingVideo::open(const std::filesystem::path& file) {
    // The contents are dropped. A read that throws leaves no entry in `opened`.
    readFile(file);
    opened.push_back(file.string());
    return std::make_unique<BlackVideo>(seconds);
}

void RecordingGameCenter::signIn(Bound<bool> answered) {
    signedIn = false;
    // `mode` is read when the answer falls due, so a change made meanwhile counts. The assignment
    // sets signedIn before the caller hears of it.
    delayedCall(answerSeconds,
                {this, [this, answered] { answered(signedIn = mode == Mode::SignsIn); }});
}

void RecordingGameCenter::reportAchievement(const std::string& id, Callback confirmed) {
    achievements.push_back(id);
    delayedCall(answerSeconds, std::move(confirmed));
}

void RecordingGameCenter::reportScore(const std::string& leaderboard, int score,
                                      Callback confirmed) {
    scores.push_back(leaderboard + ' ' + std::to_string(score));
    delayedCall(answerSeconds, std::move(confirmed));
}

} // namespace larkmoor
