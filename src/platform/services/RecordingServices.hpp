/*
 * Implements the device's interfaces with plain structs whose public fields hold both the calls
 * received and the answers to give. RecordingServices owns one of each, and all() lends them out
 * as a Services. A test sets fields such as `mode` or `answer`, runs the game against that, then
 * reads the records.
 */
#pragma once

#include "platform/services/Services.hpp"

#include <optional>

/// Stand-ins for a device: they show and play nothing, and write down what they were asked.
namespace larkmoor {

using Record = std::vector<std::string>;

struct RecordingSound : SoundOutput {
    int play(const SoundFile& file, int times) override;
    void stop(int playback) override { stopped.push_back(playback); }
    void stopAll() override { ++stopAllCalls; }
    void setMasterVolume(double volume) override { masterVolume = volume; }

    Record played; ///< paths
    int lastTimes = 0;
    int playbacks = 0;
    // Holds the numbers passed to stop, in order. stopAll adds nothing here and only raises its
    // own count.
    std::vector<int> stopped;
    int stopAllCalls = 0;
    double masterVolume = 1;
};

/// Any file that exists plays as `seconds` of black.
struct RecordingVideo : VideoPlayer {
    std::unique_ptr<VideoStream> open(const std::filesystem::path& file) override;

    // Read at each opening: a stream already open keeps the length it was given.
    double seconds = 1;
    Record opened;
};

struct RecordingBrowser : Browser {
    // Browser::open calls this after its checks, so an address refused there leaves no entry.
    void launch(const std::string& address) override { opened.push_back(address); }

    Record opened;
};

struct RecordingShareSheet : ShareSheet {
    void share(const std::string& text, const std::string& link) override {
        shared.push_back(text + ' ' + link);
    }

    Record shared; ///< "TEXT LINK"
};

struct RecordingRating : StoreRating {
    void setApplicationIds(const std::string& android, const std::string& ios) override {
        // Replaces the pair as a whole: Android at 0, iOS at 1.
        ids = {android, ios};
    }
    void countLaunch() override { ++launches; }
    RatingState state() const override { return answer; }
    bool supportsInAppReview() const override { return hasInAppReview; }
    void requestInAppReview() override { ++inAppReviews; }
    void showRateDialog() override { ++dialogs; }

    // No call here changes it: after showRateDialog the state is still what the test set.
    RatingState answer = RatingState::Unasked;
    bool hasInAppReview = false;
    Record ids;
    int launches = 0;
    int inAppReviews = 0;
    int dialogs = 0;
};

struct RecordingGameCenter : GameCenter, Owner {
    enum class Mode { Unsupported, SignsIn, RefusesSignIn };

    bool isSupported() const override { return mode != Mode::Unsupported; }
    void signIn(Bound<bool> answered) override;
    bool isSignedIn() const override { return signedIn; }
    void reportAchievement(const std::string& id, Callback confirmed) override;
    void reportScore(const std::string& leaderboard, int score, Callback confirmed) override;
    void showAchievements() override { shown.emplace_back("achievements"); }
    void showLeaderboard(const std::string& leaderboard) override { shown.push_back(leaderboard); }

    // Unsupported and RefusesSignIn both make signIn answer false; they differ in isSupported.
    Mode mode = Mode::Unsupported;
    double answerSeconds = 0.2;
    bool signedIn = false;
    Record achievements;
    Record scores; ///< "LEADERBOARD SCORE"
    // One list for both kinds of screen, in the order shown.
    Record shown;
};

struct RecordingApplication : Application {
    void quit(int status) override { quitStatus = status; }

    // Empty until quit is called, which tells a quit with status 0 from none.
    std::optional<int> quitStatus;
};

struct RecordingServices {
    DeviceFacts device;
    RecordingSound sound;
    RecordingVideo video;
    RecordingBrowser browser;
    RecordingShareSheet shareSheet;
    RecordingRating rating;
    RecordingGameCenter gameCenter;
    RecordingApplication application;

    /// With another video player, if one is given.
    Services all(VideoPlayer* player = nullptr) {
        // The order must match the fields of Services. These are references to members, so this
        // object must outlive the result and stay where it is.
        return {device,     sound,      player != nullptr ? *player : video,
                browser,    shareSheet, rating,
                gameCenter, application};
    }
};

} // namespace larkmoor
