/*
 * Runs the game in steps and plays it through its input, as a script or the monkey asks. The waits
 * end up in advanceTo, which moves the clock frame by frame and is where a quit turns into Failure
 * and a due kill into Killed. Touches by name first wait for a reachable point, then feed the
 * press and release to the run's input and let a frame pass. A restart replaces the run and its
 * screen, while the options, the recorded device and the meter stay.
 */
#include "playtest/Playtest.hpp"

#include "desktop/VideoDecoder.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/graphics/Codecs.hpp"
#include "platform/input/HitMap.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Screen.hpp"
#include "platform/services/Store.hpp"
#include "playtest/FrameMeter.hpp"
#include "playtest/Targets.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace larkmoor::playtest {

namespace {

// An alpha of zero anywhere up the chain of parents hides the object, which shown does not tell.
// Partial alphas are not multiplied, so a very faint text still counts as seen.
bool canBeSeen(const DisplayObject& object) {
    for (const DisplayObject* around = &object; around != nullptr; around = around->parent()) {
        if (around->alpha <= 0) {
            return false;
        }
    }
    return object.shown() && object.boundsOnStage().overlaps(STAGE_RECT);
}

/// What shows while a section or its rooms load: the launcher's gears, or its hourglass.
constexpr std::array<std::string_view, 2> LOADING_SCREENS{"_loadingGears", "mainLoaderMC"};

} // namespace

Playtest::Playtest(Options options)
    : options_(std::move(options)), video_(std::make_unique<desktop::VideoDecoder>()),
      services_(device_.all(video_.get())) {
    // The device must be described before restart, which already starts the game.
    device_.device.language = options_.language;
    device_.device.screenWidth = options_.width;
    restart();
}

// Defined here, where Screen and FrameMeter are complete types; the header only declares them, and
// unique_ptr needs the whole type to delete it.
Playtest::~Playtest() = default;

void Playtest::restart() {
    screen_.reset();
    // Let go before the new run is made. Assigning alone would build the new one while the old
    // still lived on the same data folder.
    run_.reset();
    // The moment belonged to the old run's clock, and a quit status left standing would make the
    // next wait throw.
    killAt_.reset();
    device_.application.quitStatus.reset();
    run_ = std::make_unique<Run>(RunOptions{options_.assetFolder, options_.dataFolder,
                                            options_.seed, options_.workerThreads},
                                 services_);
    // Comes last, since the app needs the new run in place.
    options_.start();
}

// Takes at least one step, even to the present moment. A quit during a step ends the loop quietly,
// and only the next call throws, so the step that made the game quit does not itself fail.
void Playtest::advanceTo(GameTime time) {
    Clock& clock = run_->clock();
    const auto& quitStatus = device_.application.quitStatus;
    if (quitStatus) {
        throw Failure(fmt::format("the game has quit with status {}", *quitStatus));
    }
    do {
        // Checked between steps: with frames at 5.00 and 5.02, a kill at 5.01 comes at 5.02 if the
        // wait goes on past it. It is cleared before the throw, so it strikes once.
        if (killAt_ && clock.now() >= *killAt_) {
            killAt_.reset();
            throw Killed();
        }
        // Stops at each frame, but cuts the last step short so that the wait ends exactly at the
        // time asked for.
        const GameTime step = std::min(time, clock.nextFrame());
        if (meter_) {
            // Frames follow each other no quicker than on a device, so that the workers and the
            // film's decoder have the time between them that they would have there.
            std::this_thread::sleep_until(nextFrameAt_);
            // Reckoned from the start of this frame: with a step of 20 ms and a frame that takes
            // 12, the next call sleeps for about 8. After a frame that overran there is no sleep,
            // and the lost time is not caught up.
            nextFrameAt_ = std::chrono::steady_clock::now() +
                           std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double>(toSeconds(step - clock.now())));
            meter_->time(
                [&] {
                    clock.advanceTo(step);
                    return !screen().update(Screen::Decoding::PutOff).empty();
                },
                [this] { return showsLoading(); });
        } else {
            clock.advanceTo(step);
        }
    } while (clock.now() < time && !quitStatus);
    if (!meter_) {
        // What is on the disk keeps up with the game for whoever reads or replaces it between
        // steps; the benchmark leaves the saves to their thread, as a device does.
        Store::waitForWrites();
    }
}

void Playtest::wait(double seconds) {
    advanceTo(run_->clock().now() + fromSeconds(seconds));
}

void Playtest::waitFrame() {
    advanceTo(run_->clock().nextFrame());
}

void Playtest::waitFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        waitFrame();
    }
}

void Playtest::waitUntil(const std::function<bool()>& condition, const std::string& what,
                         double limit) {
    const GameTime end = run_->clock().now() + fromSeconds(limit);
    // The condition is tested before the limit, so it gets a last chance at the very end.
    while (!condition()) {
        if (run_->clock().now() >= end) {
            throw Failure(fmt::format("waited {} s in vain for {}", limit, what));
        }
        // Tapping an interruption away already lets a frame pass, so the clock is not moved again
        // in that round.
        if (!dismissInterruption()) {
            advanceTo(std::min(end, run_->clock().nextFrame()));
        }
    }
}

bool Playtest::dismissInterruption() {
    // Stops at the first one that it could tap, so at most one goes per call. Tapping by point
    // rather than by name keeps this from waiting, and so from calling itself, and does not set
    // off beforeTouch.
    return std::ranges::any_of(interruptions, [this](const std::string& target) {
        const auto point = shows(target) ? pointToReach(target, Search::Quick) : std::nullopt;
        if (point) {
            tap(*point);
        }
        return point.has_value();
    });
}

Point Playtest::await(const std::string& target, double limit) {
    // A glance at every frame, and now and then a search for a sliver that the glance would miss.
    const Clock& clock = run_->clock();
    const GameTime end = clock.now() + fromSeconds(limit);
    GameTime nextSearch = clock.now();
    std::optional<Point> point;
    const auto isReachable = [&] {
        // With a start at 10 s and a limit of 30, the thorough searches fall at about 10, 12, 14
        // and so on. The min makes the last look at 40 s thorough too, so a sliver is not missed
        // just before the failure.
        const bool searches = clock.now() >= std::min(nextSearch, end);
        if (searches) {
            nextSearch += fromSeconds(2);
        }
        point = pointToReach(target, searches ? Search::Thorough : Search::Quick);
        return point.has_value();
    };
    waitUntil(isReachable, target + " to be reachable", limit);
    return *point;
}

Point Playtest::tap(const std::string& target) {
    if (beforeTouch) {
        await(target);
        beforeTouch(target);
    }
    const Point point = await(target);
    tap(point);
    return point;
}

std::string Playtest::tap(Point point) {
    // Taken before the press, and as a copy of the name, because the tap may remove the object.
    std::string hit = HitMap(run_->stage()).targetAt(point).name;
    run_->input().press(point);
    run_->input().release(point);
    // After a quit waitFrame would throw, and a tap on an exit button is meant to succeed.
    if (!device_.application.quitStatus) {
        waitFrame();
    }
    return hit;
}

Point Playtest::drag(const std::string& target, Point to) {
    if (beforeTouch) {
        await(target);
        beforeTouch(target);
    }
    const Point from = await(target);
    drag(from, to);
    return from;
}

void Playtest::drag(Point from, Point to) {
    constexpr int MOVES = 8;
    run_->input().press(from);
    for (int move = 1; move <= MOVES; ++move) {
        waitFrame();
        // Eight equal steps, a frame apart: from x 0 to 80 the finger goes to 10, 20 and so on up
        // to 80. The last move is already at the goal when the finger lifts.
        run_->input().move(from + (to - from) * (double(move) / MOVES));
    }
    run_->input().release(to);
    waitFrame();
}

int Playtest::tapThroughDialog(const std::string& clickArea) {
    constexpr int MOST_LINES = 100;
    int lines = 0;
    do {
        tap(clickArea);
        if (++lines > MOST_LINES) {
            throw Failure("the dialog does not end");
        }
        // Between two lines the area may show without being reachable. Waiting until it is either
        // gone or reachable settles whether there is another line before the loop asks.
        waitUntil([&] { return !shows(clickArea) || pointToReach(clickArea, Search::Quick); },
                  "the dialog to go on");
    } while (shows(clickArea));
    return lines;
}

DisplayObject& Playtest::find(const std::string& target) const {
    const std::vector<DisplayObject*> found = objectsCalled(target);
    if (found.empty()) {
        throw Failure("there is no " + target + " on the stage");
    }
    const auto shown = std::ranges::find_if(found, &DisplayObject::shown);
    // Several objects may share a name, so a shown one wins; with none shown the first is given,
    // which lets a caller examine a hidden object.
    return shown != found.end() ? **shown : *found.front();
}

bool Playtest::shows(const std::string& target) const {
    return std::ranges::any_of(objectsCalled(target), &DisplayObject::shown);
}

bool Playtest::showsLoading() const {
    return std::ranges::any_of(LOADING_SCREENS,
                               [this](std::string_view name) { return shows(std::string(name)); });
}

bool Playtest::reaches(const std::string& target) const {
    return pointToReach(target, Search::Thorough).has_value();
}

// The pointers are to the stage's own objects, so use them before time moves on or the run is
// replaced.
std::vector<const TextField*> Playtest::texts() const {
    std::vector<const TextField*> fields;
    for (const DisplayObject* object : everythingOnStage()) {
        const auto* field = dynamic_cast<const TextField*>(object);
        if (field != nullptr && !field->text().empty() && canBeSeen(*field)) {
            fields.push_back(field);
        }
    }
    return fields;
}

bool Playtest::showsText(std::string_view fragment) const {
    return std::ranges::any_of(texts(), [&](const TextField* field) {
        return field->text().find(fragment) != std::string::npos;
    });
}

// Made on first use, so a run that is never drawn does without one; after a restart the next use
// makes a new one.
Screen& Playtest::screen() {
    if (!screen_) {
        screen_ = std::make_unique<Screen>(options_.width, options_.height);
    }
    return *screen_;
}

const Surface& Playtest::screenshot() {
    screen().update();
    return screen().surface();
}

void Playtest::saveScreenshot(const std::filesystem::path& file) {
    try {
        replaceFile(file, encodePng(screenshot()));
    } catch (const FileError& error) {
        throw Failure(fmt::format("cannot write {}: {}", file.string(), error.what()));
    }
}

void Playtest::startMeasuring() {
    // Draws what has changed so far before there is a meter, so that the first timed frame is not
    // charged for it.
    screen().update();
    meter_ = std::make_unique<FrameMeter>(options_.width, options_.height);
}

} // namespace larkmoor::playtest
