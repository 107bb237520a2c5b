#pragma once

#include "playtest/Claims.hpp"
#include "playtest/Solvers.hpp"
#include "playtest/Ways.hpp"

#include <nlohmann/json_fwd.hpp>

#include <iosfwd>
#include <span>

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
    /// Plays a walkthrough until so many more of its steps are done, and stops the moment that the
    /// last of them is. Gives true if it came to its end before that.
    bool playSteps(const std::filesystem::path& file, int steps);

private:
    struct Line {
        std::string text;
        std::string place; ///< file and number
    };

    /// Gives the error, if the command failed.
    static std::optional<std::string> answer(const std::function<Answer()>& command,
                                             std::ostream* out);
    static void playLine(const Line& line, const std::function<Answer()>& command,
                         std::ostream* out);
    /// `goal` is the claim of the step that the lines belong to.
    void playLines(std::span<const Line> lines, std::ostream* out, const std::string& goal = "");
    /// A `step` or an `if`, with the lines indented under it.
    void playBlock(const Line& head, std::span<const Line> body, std::ostream* out,
                   const std::string& goal);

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
    Answer story(Words& words);
    Answer dismiss(Words& words);
    Answer way(Words& words);
    Answer go(Words& words);
    Answer monkey(Words& words);

    std::filesystem::path besideThisScript(const std::string& file) const;

    Playtest& game_;
    Solvers solvers_;
    Claims claims_{game_};
    Ways ways_;
    std::optional<int> stepsLeft_;
    std::vector<std::filesystem::path> playing_;
};

} // namespace larkmoor::playtest
