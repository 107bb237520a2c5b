#pragma once

#include "platform/core/Callback.hpp"
#include "platform/graphics/Surface.hpp"

#include <filesystem>
#include <string>
#include <vector>

/// All that the game asks of the device. Each host provides these; RecordingServices stands in
/// for them in tests.
namespace larkmoor {

struct DeviceFacts {
    /// Two letters, "zh-CN" or "zh-TW"; "xu" for a language that has no code.
    std::string language = "en";
    /// Tags such as "ar-EG", the favourite first.
    std::vector<std::string> preferredLanguages;
    /// Holds "iOS" or "Android" on those systems.
    std::string manufacturer;
    int screenWidth = 1920;

    bool isMadeBy(std::string_view word) const {
        return manufacturer.find(word) != std::string::npos;
    }
};

struct SoundFile {
    std::string path; ///< as the game named it
    std::string mp3;
};

/// The game plays through SoundBoard, which finds and checks the files.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    /// Plays it `times` times through, over whatever else sounds. Gives a number to stop it by.
    virtual int play(const SoundFile& file, int times) = 0;
    virtual void stop(int playback) = 0;
    virtual void stopAll() = 0;
    /// From 0 to 1.
    virtual void setMasterVolume(double volume) = 0;
};

/// A video that plays, with its sound, from its opening until it is destroyed.
/// In pixels; empty where it is not known.
struct PictureSize {
    int width = 0;
    int height = 0;
};

class VideoStream {
public:
    virtual ~VideoStream() = default;
    /// The picture for that moment; none if the last one still holds. Throws FileError. `shownAt`
    /// is the size that it is drawn at on the screen, so that pictures to come can be made so.
    virtual Surface advanceTo(double seconds, PictureSize shownAt) = 0;
    virtual bool ended() const = 0;
};

class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;
    /// Throws FileError.
    virtual std::unique_ptr<VideoStream> open(const std::filesystem::path& file) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    /// Opens a web page or a page of a store. Any other kind of address is logged and refused.
    void open(const std::string& address);

private:
    virtual void launch(const std::string& address) = 0;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void share(const std::string& text, const std::string& link) = 0;
};

enum class RatingState { Unasked, Later, Declined, Rated };

/// The word for a state in the log and in stores.
std::string_view nameOf(RatingState state);

/// It never prompts by itself.
class StoreRating {
public:
    virtual ~StoreRating() = default;
    virtual void setApplicationIds(const std::string& android, const std::string& ios) = 0;
    virtual void countLaunch() = 0;
    virtual RatingState state() const = 0;
    virtual bool supportsInAppReview() const = 0;
    virtual void requestInAppReview() = 0;
    virtual void showRateDialog() = 0;
};

/// Its answers come later, never within the call.
class GameCenter {
public:
    virtual ~GameCenter() = default;
    virtual bool isSupported() const = 0;
    virtual void signIn(Bound<bool> answered) = 0;
    virtual bool isSignedIn() const = 0;
    virtual void reportAchievement(const std::string& id, Callback confirmed) = 0;
    virtual void reportScore(const std::string& leaderboard, int score, Callback confirmed) = 0;
    virtual void showAchievements() = 0;
    virtual void showLeaderboard(const std::string& leaderboard) = 0;
};

class Application {
public:
    virtual ~Application() = default;
    /// The program ends once the current event has been handled.
    virtual void quit(int status) = 0;
};

struct Services {
    DeviceFacts& device;
    SoundOutput& sound;
    VideoPlayer& video;
    Browser& browser;
    ShareSheet& shareSheet;
    StoreRating& rating;
    GameCenter& gameCenter;
    Application& application;
};

} // namespace larkmoor
