/*
 * Takes a command line apart into words and numbers, throwing Failure where they do not fit. The
 * first word becomes the command, each further one taken shortens rest_, and finish checks that
 * nothing remains. rest_ is only a view, so the line must outlive the object.
 */
#pragma once

#include "playtest/Playtest.hpp"

#include <fmt/core.h>

#include <charconv>
#include <utility>

namespace larkmoor::playtest {

/// A command's line, taken apart from the left.
class Words {
public:
    explicit Words(std::string_view line) : rest_(trimmed(line)) {
        command_ = empty() ? "" : word();
    }

    const std::string& command() const { return command_; }
    bool empty() const { return rest_.empty(); }

    std::string word() {
        if (empty()) {
            throw Failure(command_ + " needs more to go on");
        }
        const std::string_view first = rest_.substr(0, rest_.find_first_of(BLANKS));
        rest_ = trimmed(rest_.substr(first.size()));
        return std::string(first);
    }

    /// All that is left, blanks and all.
    std::string rest() { return empty() ? word() : std::string(std::exchange(rest_, {})); }

    double number() {
        const std::string text = word();
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word has to be a number: 12px fails because its end is not reached. The
        // negated comparison also refuses nan, which is not less than anything.
        if (error != std::errc() || end != text.data() + text.size() || !(std::abs(value) < 1e6)) {
            throw Failure(text + " is not a number");
        }
        return value;
    }

    double seconds() {
        const double value = number();
        return value >= 0 ? value : throw Failure("time does not run backwards");
    }

    // Braces evaluate from left to right, so x is read before y.
    Point point() { return {number(), number()}; }
    bool hasSeveral() const { return rest_.find_first_of(BLANKS) != std::string_view::npos; }

    void finish() const {
        if (!empty()) {
            throw Failure(fmt::format("{} has no use for \"{}\"", command_, rest_));
        }
    }

private:
    static constexpr std::string_view BLANKS = " \t\r";

    static std::string_view trimmed(std::string_view text) {
        // In a text of blanks alone the search gives npos, which std::min cuts to the size. Below,
        // npos + 1 wraps to 0 and leaves the text empty.
        text.remove_prefix(std::min(text.size(), text.find_first_not_of(BLANKS)));
        return text.substr(0, text.find_last_not_of(BLANKS) + 1);
    }

    std::string_view rest_;
    std::string command_;
};

} // namespace larkmoor::playtest
