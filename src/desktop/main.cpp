/*
 * Starts the game from the command line and runs it until it is given an exit status. play builds
 * the window first, as the device facts need its screen width, then the services and the Run that
 * uses them. After that, playUntilQuit alternates between sleeping, advancing the game's clock,
 * handling events and refreshing the window. Errors that reach main are logged and end the program
 * with status 1.
 */
#include "app/App.hpp"
#include "desktop/DesktopServices.hpp"
#include "desktop/Locale.hpp"
#include "desktop/Memory.hpp"
#include "desktop/VideoDecoder.hpp"
#include "desktop/Window.hpp"
#include "launcher/StartMainGameClass.hpp"
#include "platform/Run.hpp"
#include "platform/core/CommandLine.hpp"
#include "platform/core/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/time/Clock.hpp"

#include <random>
#include <regex>

namespace larkmoor::desktop {
namespace {

struct Options {
    bool fullscreen = false;
    std::string language;
    std::string dataFolder;
};

// For CLI11 an empty answer means valid, and other text is the error shown. "zh-TW" and
// "de_AT.UTF-8" pass; "x" and "german" do not.
std::string checkLanguage(const std::string& code) {
    const bool isCode = std::regex_match(code, std::regex("[A-Za-z]{2,3}([-_.][-_.A-Za-z0-9]+)?"));
    return isCode ? "" : code + " is not a language code such as it or zh-TW";
}

std::string userDataFolder() {
    // SDL allocates the path, so SDL_free must release it; the return below copies it first.
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", "larkmoor"), SDL_free);
    if (!folder) {
        throw std::runtime_error(
            std::string("There is no place for saved games; name one with --data-dir. ") +
            SDL_GetError());
    }
    return folder.get();
}

DeviceFacts describeDevice(const Options& options, const Window& window) {
    DeviceFacts device;
    // A language from the command line replaces the system's list. "zh_HK" stays as typed here,
    // while device.language becomes "zh-TW".
    device.preferredLanguages =
        options.language.empty() ? preferredLanguages() : std::vector{options.language};
    device.language =
        languageCodeOf(device.preferredLanguages.empty() ? "" : device.preferredLanguages.front());
    device.manufacturer = SDL_GetPlatform();
    device.screenWidth = window.screenWidth();
    return device;
}

/// Sleeps until the next input or the next thing on the game's clock, and shows what came of it.
/// While nothing listens to the frame and the screen is whole, frame ticks would change nothing:
/// a still screen sleeps until the next input or delayed call.
void playUntilQuit(Window& window, Program& program) {
    using namespace std::chrono;
    // Whatever a stall or a suspended machine takes beyond this is lost, not caught up on.
    constexpr GameTime LONGEST_STEP = milliseconds(100);

    Clock& clock = run().clock();
    auto last = steady_clock::now();
    while (!program.exitStatus) {
        const bool ticks = clock.hasFrameListeners() || window.isPuttingOff();
        const std::optional<GameTime> due = ticks ? clock.nextEvent() : clock.nextCall();
        const GameTime planned = due ? std::max(*due - clock.now(), GameTime(0)) : GameTime(0);
        if (due) {
            // Counted from the last step, so the work since then is taken off: if the next event
            // was 16 ms away and drawing took 5, this sleeps 11. Rounding up avoids waking just
            // before it is due.
            const auto sleep = ceil<milliseconds>(last + planned - steady_clock::now());
            // With a null event SDL leaves the input in its queue for the poll below.
            SDL_WaitEventTimeout(nullptr, int(std::max(sleep, milliseconds(0)).count()));
        } else {
            SDL_WaitEvent(nullptr);
        }

        const auto now = steady_clock::now();
        // With 16 ms planned, an hour's suspension moves the clock by 116 ms. With nothing due,
        // planned is zero, and a long wait for input counts as 100 ms at most.
        clock.advanceTo(clock.now() +
                        std::min(round<GameTime>(now - last), planned + LONGEST_STEP));
        last = now;

        // Input is handled after the clock has moved, so that it meets the game at the present
        // time. Events after a quit are left alone.
        for (SDL_Event event; !program.exitStatus && SDL_PollEvent(&event) != 0;) {
            event.type == SDL_QUIT ? program.quit(0) : window.handle(event);
        }
        window.refresh();
    }
}

int play(const Options& options) {
    const auto begun = std::chrono::steady_clock::now();
    // These locals are destroyed in reverse order: the game goes before the services it was given,
    // and the video decoder before the mixer it points to.
    Window window(options.fullscreen);
    DeviceFacts device = describeDevice(options, window);
    Mixer mixer;
    VideoDecoder video(&mixer);
    SystemBrowser browser;
    ClipboardSharing sharing;
    RatingWindow rating(browser);
    NoGameCenter gameCenter;
    Program program;
    Services services{device, mixer, video, browser, sharing, rating, gameCenter, program};

    const Run game(
        {.assetFolder = defaultAssetFolder(),
         .dataFolder = options.dataFolder.empty() ? userDataFolder() : options.dataFolder,
         .seed = std::random_device()(),
         .workerThreads = USUAL_WORKER_THREADS},
        services);
    startApp();
    // The game begins with a pause, and opening the window has been part of it.
    const auto opening = std::chrono::round<GameTime>(std::chrono::steady_clock::now() - begun);
    // Capped at the pause, so that a slow start cannot run into what follows it.
    run().clock().advanceTo(std::min(opening, fromSeconds(StartMainGameClass::PAUSE_SECONDS)));
    playUntilQuit(window, program);
    // The loop above ends only once the status is set.
    return *program.exitStatus;
}

} // namespace
} // namespace larkmoor::desktop

int main(int argc, char** argv) try {
    using namespace larkmoor;
    desktop::giveLargeBlocksBack();

    desktop::Options options;
    CLI::App app("Larkmoor, a point-and-click escape game.", "larkmoor");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen")->disable_flag_override();
    app.add_option("--language", options.language, "A code such as it or zh-TW; else the system's")
        ->check(desktop::checkLanguage);
    app.add_option("--data-dir", options.dataFolder, "Where saved games are kept")
        ->check(namesSomething);
    app.set_version_flag("--version", "Larkmoor " LARKMOOR_VERSION);
    if (const auto status = parseCommandLine(app, argc, argv)) {
        return *status;
    }
    const int status = desktop::play(options);
    // play has returned, so its window and mixer are gone before SDL shuts down; the handler below
    // relies on the same order.
    SDL_Quit();
    return status;
} catch (const std::exception& error) {
    larkmoor::logLine("{}", error.what());
    SDL_Quit();
    return 1;
}
