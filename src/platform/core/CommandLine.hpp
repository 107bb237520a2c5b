#pragma once

#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>

namespace larkmoor {

/// Reads the options. Gives the exit status if the program should end here: 0 after --help or
/// --version, and 2, with one line on standard error, after a bad option.
inline std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& done) {
        return app.exit(done);
    } catch (const CLI::ParseError& error) {
        std::cerr << error.what() << " (see --help)\n";
        return 2;
    }
}

} // namespace larkmoor
