#pragma once

#include "app/App.hpp"
#include "platform/Run.hpp"
#include "platform/core/Files.hpp"
#include "platform/display/Clip.hpp"
#include "platform/services/RecordingServices.hpp"
#include "platform/time/Clock.hpp"

#include <chrono>
#include <stdexcept>

namespace larkmoor {
class Screen;
class TextField;
} // namespace larkmoor

namespace larkmoor::playtest {

class FrameMeter;

/// The game did not do what a step needed.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The moment given to Playtest::killAt() has come. It is no failure, so nothing words it.
struct Killed {};

struct Options {
    std::filesystem::path dataFolder{};
    std::filesystem::path assetFolder = defaultAssetFolder();
    std::string language = "en";
    std::uint64_t seed = 1;
    int width = 1600;
    int height = 900;
    int workerThreads = 0;
    void (*start)() = startApp;
};

/// The real game with no window and no sound card, on a clock that moves only when it is told to.
///
/// A target is an instance name, or "outer/inner" for a clip anywhere inside another. It is
/// reachable if the game's own hit test gives it, or something inside it, at some point of the
/// stage.
class Playtest {
public:
    static constexpr double USUAL_LIMIT = 30;

    explicit Playtest(Options options);
    ~Playtest();

    /// What the game has asked of the device. It outlasts a restart; set it up and then restart.
    RecordingServices& device() { return device_; }
    const Options& options() const { return options_; }

    /// Targets, such as a dialog, that are tapped away whenever they come between the player and
    /// what is being waited for.
    std::vector<std::string> interruptions;

    /// Told of each target that is about to be tapped or dragged by name, once it is reachable. It
    /// may let time pass: the finger goes where the target is after that.
    std::function<void(const std::string& target)> beforeTouch;

    /// Ends the run as a kill would, and starts another on the same stores.
    void restart();
    /// The first wait to reach that moment of this run stops between two frames and throws Killed,
    /// wherever the game is: in a fade, with a finger down, halfway through a code.
    void killAt(std::optional<GameTime> moment) { killAt_ = moment; }

    void wait(double seconds);
    void waitFrame();
    void waitFrames(int frames);
    /// Lets frames pass until `condition` holds. `what` words the failure.
    void waitUntil(const std::function<bool()>& condition, const std::string& what,
                   double limit = USUAL_LIMIT);
    /// Waits until the target is reachable, and gives such a point.
    Point await(const std::string& target, double limit = USUAL_LIMIT);

    Point tap(const std::string& target);
    /// Gives the name of what was hit.
    std::string tap(Point point);
    /// Gives the point at which the target was taken.
    Point drag(const std::string& target, Point to);
    void drag(Point from, Point to);
    /// Waits for a dialog and taps its lines away. Gives how many there were.
    int tapThroughDialog(const std::string& clickArea = "_clickArea");

    /// Shown or not, but a shown one for choice. Fails if there is none on the stage.
    DisplayObject& find(const std::string& target) const;
    template <class T>
    T& find(const std::string& target) const {
        return dynamic_cast<T&>(find(target));
    }
    /// It is on the stage, and neither it nor anything around it is hidden.
    bool shows(const std::string& target) const;
    bool showsLoading() const;
    bool reaches(const std::string& target) const;
    /// The fields that have a text and can be seen.
    std::vector<const TextField*> texts() const;
    bool showsText(std::string_view fragment) const;

    /// The screen as it is now.
    const Surface& screenshot();
    void saveScreenshot(const std::filesystem::path& file);

    /// From now on every frame is drawn and timed.
    void startMeasuring();
    const FrameMeter* meter() const { return meter_.get(); }

private:
    void advanceTo(GameTime time);
    bool dismissInterruption();
    Screen& screen();

    Options options_;
    RecordingServices device_;
    std::unique_ptr<VideoPlayer> video_;
    Services services_;
    std::unique_ptr<Run> run_;
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<FrameMeter> meter_;
    std::chrono::steady_clock::time_point nextFrameAt_; ///< while measuring
    std::optional<GameTime> killAt_;
};

} // namespace larkmoor::playtest
