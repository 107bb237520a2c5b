#pragma once

#include "playtest/Solvers.hpp"

#include <nlohmann/json_fwd.hpp>

#include <iosfwd>

namespace larkmoor::playtest {

class Words;

/// The driver's command language; docs/testing.md lists it.
class Script {
public:
    using Answer = nlohmann::ordered_json;

    explicit Script(Playtest& game, Solvers solvers = gameSolvers())
        : game_(game), solvers_(std::move(solvers)) {}

    /// Runs one command. Throws Failure.
    Answer execute(const std::string& line);

    /// Answers every line of `in`, failures included.
    void converse(std::istream& in, std::ostream& out);
    /// Stops at the first failure, and throws it with the file and the line.
    void play(const std::filesystem::path& file, std::ostream* out = nullptr);

private:
    /// Gives the error, if the line failed.
    std::optional<std::string> answer(const std::string& line, std::ostream* out);

    Answer wait(Words& words);
    Answer await(Words& words);
    Answer tap(Words& words);
    Answer pointer(Words& words);
    Answer drag(Words& words);
    Answer key(Words& words);
    Answer targets(Words& words);
    Answer find(Words& words);
    Answer texts(Words& words);
    Answer store(Words& words);
    Answer heard(Words& words);
    Answer shot(Words& words);
    Answer restart(Words& words);
    Answer expect(Words& words);
    Answer dialog(Words& words);
    Answer solve(Words& words);
    Answer include(Words& words);
    Answer measure(Words& words);

    bool isTrue(const std::string& claim, Words& words);
    Answer storeOnDisk(const std::string& name) const;

    Playtest& game_;
    Solvers solvers_;
    std::vector<std::filesystem::path> playing_;
};

} // namespace larkmoor::playtest
