/*
 * Plays the game from the command line, driven by a script file or, without one, by standard
 * input. The options are read before the game is made, and a std::exception that gets out ends the
 * program with status 1.
 */
#include "desktop/Memory.hpp"
#include "platform/core/CommandLine.hpp"
#include "playtest/Script.hpp"

#include <regex>

int main(int argc, char** argv) try {
    using namespace larkmoor;
    desktop::giveLargeBlocksBack(); // as the game does, for its figures of memory

    playtest::Options options{.workerThreads = USUAL_WORKER_THREADS};
    std::string script;
    const auto readSize = [&](const std::string& size) {
        std::smatch match;
        // Each side runs from 1 to 9999 without a leading zero, so std::stoi cannot overflow, and
        // 0x900 is refused.
        if (!std::regex_match(size, match, std::regex("([1-9][0-9]{0,3})x([1-9][0-9]{0,3})"))) {
            throw CLI::ValidationError("--size", size + " is not a size such as 1600x900");
        }
        options.width = std::stoi(match[1]);
        options.height = std::stoi(match[2]);
    };

    CLI::App app("Plays Larkmoor without a window, by commands. See docs/testing.md.",
                 "larkmoor-playtest");
    app.add_option("--data-dir", options.dataFolder, "Where the stores are kept")
        ->required()
        ->check(namesSomething);
    app.add_option("--language", options.language, "The device's language code");
    app.add_option("--seed", options.seed, "Of the random source");
    app.add_option_function<std::string>("--size", readSize, "Of the screen, WxH");
    app.add_option("--assets", options.assetFolder, "The asset folder");
    app.add_option("script", script, "Commands; else they come from standard input")
        ->check(CLI::ExistingFile);
    app.set_version_flag("--version", "larkmoor-playtest " LARKMOOR_VERSION);
    if (const auto status = parseCommandLine(app, argc, argv)) {
        return *status;
    }

    // The game is made before the script, which keeps a reference to it, and so is destroyed after
    // it.
    playtest::Playtest game(options);
    playtest::Script commands(game);
    // A failed command in a script ends the program with status 1. On standard input it is only
    // answered, and the status at the end of the input is still 0.
    script.empty() ? commands.converse(std::cin, std::cout) : commands.play(script, &std::cout);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
