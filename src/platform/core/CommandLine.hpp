#pragma once

#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>
#include <string>

namespace larkmoor {

/// For an option that names a file or a folder: an empty name would mean the working folder.
inline std::string namesSomething(const std::string& path) {
    return path.empty() ? "an empty path names no place" : "";
}

/// Reads the options. Gives the exit status if the program should end here: 0 after --help or
/// --version, and 2, with one line on standard error, after a bad option.
inline std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv) {
    const auto refuse = [](const CLI::ParseError& error) {
        std::cerr << error.what() << " (see --help)\n";
        return 2;
    };
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& done) {
        return app.exit(done);
    } catch (const CLI::RequiredError& missing) {
        // CLI11 looks for what is missing before what it does not know, which tells more.
        const auto unknown = app.remaining();
        return unknown.empty() ? refuse(missing) : refuse(CLI::ExtrasError(unknown));
    } catch (const CLI::ParseError& error) {
        return refuse(error);
    }
}

} // namespace larkmoor
