/*
 * Carries out text commands on a running game and answers them in JSON, one object to a line.
 * converse reads commands from a stream and goes on after a failure, while play reads them from a
 * file and stops at the first. Both pass through answer, which turns exceptions into replies, and
 * execute, which picks the handler by the first word. In files, step and if head blocks of
 * deeper-indented lines, which playLines and playBlock run without execute. playing_ holds the
 * files now being played, and stepsLeft_ the count that playSteps sets and playBlock lowers.
 */
#include "playtest/Script.hpp"

#include "platform/core/Log.hpp"
#include "platform/display/TextField.hpp"
#include "platform/input/Input.hpp"
#include "playtest/FrameMeter.hpp"
#include "playtest/Monkey.hpp"
#include "playtest/Targets.hpp"
#include "playtest/Words.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <utility>

namespace larkmoor::playtest {

namespace fs = std::filesystem;

namespace {

using Answer = Script::Answer;

Answer describe(Point point) {
    return {{"x", point.x}, {"y", point.y}};
}

Answer describe(const Rect& box) {
    return {box.x, box.y, box.width, box.height};
}

bool isBlankOrRemark(const std::string& line) {
    const std::string first = Words(line).command();
    return first.empty() || first.starts_with('#');
}

// Counts spaces alone, so a line that begins with a tab has an indent of 0.
std::size_t indentOf(const std::string& line) {
    return line.find_first_not_of(' ');
}

} // namespace

Answer Script::execute(const std::string& line) {
    static const std::map<std::string, Answer (Script::*)(Words&)> COMMANDS{
        {"wait", &Script::wait},       {"await", &Script::await},     {"tap", &Script::tap},
        {"press", &Script::pointer},   {"move", &Script::pointer},    {"release", &Script::pointer},
        {"drag", &Script::drag},       {"key", &Script::key},         {"targets", &Script::targets},
        {"find", &Script::find},       {"texts", &Script::texts},     {"store", &Script::store},
        {"heard", &Script::heard},     {"shot", &Script::shot},       {"restart", &Script::restart},
        {"expect", &Script::expect},   {"dialog", &Script::dialog},   {"solve", &Script::solve},
        {"include", &Script::include}, {"measure", &Script::measure}, {"story", &Script::story},
        {"dismiss", &Script::dismiss}, {"way", &Script::way},         {"go", &Script::go},
        {"monkey", &Script::monkey},
    };
    Words words(line);
    const auto command = COMMANDS.find(words.command());
    if (command == COMMANDS.end()) {
        throw Failure("there is no command " + words.command());
    }
    const Answer details = (this->*command->second)(words);
    // Only the handler knows how many words it takes, so this check comes after it. A line with a
    // word too many therefore fails although its command has been carried out.
    words.finish();

    Answer answer{{"ok", true}};
    // A handler with nothing to tell returns null, which is not an object and adds nothing to the
    // reply.
    if (details.is_object()) {
        answer.update(details);
    }
    if (const auto status = game_.device().application.quitStatus) {
        answer["quit"] = *status;
    }
    return answer;
}

void Script::converse(std::istream& in, std::ostream& out) {
    for (std::string line; std::getline(in, line);) {
        if (!isBlankOrRemark(line)) {
            answer([&] { return execute(line); }, &out);
        }
    }
}

// Only what derives from std::exception becomes a reply. Anything else that the command throws
// passes through, with nothing written.
std::optional<std::string> Script::answer(const std::function<Answer()>& command,
                                          std::ostream* out) {
    Answer reply;
    std::optional<std::string> error;
    try {
        reply = command();
    } catch (const std::exception& failure) {
        error = failure.what();
        reply = {{"ok", false}, {"error", *error}};
    }
    // Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw here, past the
    // catch. std::endl flushes, so that whoever waits for a reply before sending the next command
    // gets it.
    if (out != nullptr) {
        *out << reply.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
    }
    return error;
}

// The file plays from its first line on each call. Steps whose claims hold already are passed over
// uncounted, but commands outside any step run again. With three steps asked for and two to do,
// the count ends at 1 and the result is true. With two asked for and two to do it ends at 0 and
// the result is false, even if no line follows.
bool Script::playSteps(const fs::path& file, int steps) {
    stepsLeft_ = steps;
    try {
        play(file);
    } catch (...) {
        // The count must not outlive the call, or a later play would be cut short by it.
        stepsLeft_.reset();
        throw;
    }
    return std::exchange(stepsLeft_, std::nullopt) != 0;
}

void Script::play(const fs::path& file, std::ostream* out) {
    std::ifstream in(file);
    // Canonical paths make a file recognisable however its path is spelt. Only files still playing
    // are compared, so including one twice in a row is allowed.
    if (!in || std::ranges::count(playing_, fs::weakly_canonical(file)) > 0) {
        throw Failure(file.string() + (in ? " includes itself" : " cannot be read"));
    }
    // All lines are read before the first is played, since finding a block's end means looking
    // ahead. Blank lines and remarks are dropped but still numbered, which keeps the places true
    // to the file.
    std::vector<Line> lines;
    int number = 1;
    for (std::string text; std::getline(in, text); ++number) {
        if (!isBlankOrRemark(text)) {
            lines.push_back({text, fmt::format("{}:{}", file.string(), number)});
        }
    }
    // besideThisScript takes the last entry for the current file, so it has to come off again on
    // every way out, exceptions included.
    playing_.push_back(fs::weakly_canonical(file));
    try {
        playLines(lines, out);
    } catch (...) {
        playing_.pop_back();
        throw;
    }
    playing_.pop_back();
}

void Script::playLines(std::span<const Line> lines, std::ostream* out, const std::string& goal) {
    // An empty stepsLeft_ equals neither 0 nor 1, so plain playing is not cut short. During the
    // last step the lines stop as soon as its goal holds, even if more of them are left.
    const auto isCutShort = [&] {
        return stepsLeft_ == 0 || (stepsLeft_ == 1 && !goal.empty() && claims_.holds(goal));
    };
    while (!lines.empty() && !isCutShort()) {
        const Line& line = lines.front();
        lines = lines.subspan(1);
        const std::string command = Words(line.text).command();
        if (command == "step" || command == "if") {
            // The block ends before the next line that is indented no deeper than its head. A head
            // at 2, followed by lines at 4, 6, 4 and 2, takes the first three.
            const auto end = std::ranges::find_if(lines, [&](const Line& next) {
                return indentOf(next.text) <= indentOf(line.text);
            });
            playBlock(line, {lines.begin(), end}, out, goal);
            lines = {end, lines.end()};
        } else {
            playLine(
                line, [&] { return execute(line.text); }, out);
        }
    }
}

void Script::playBlock(const Line& head, std::span<const Line> body, std::ostream* out,
                       const std::string& goal) {
    Words words(head.text);
    std::string claim;
    bool holds = false;
    // The claim is read inside the command, so that a missing one is reported with the place of
    // the head line.
    const auto ask = [&] {
        claim = words.rest();
        holds = claims_.holds(claim);
        return Answer{{"ok", true}, {"holds", holds}};
    };
    playLine(head, ask, out);

    if (words.command() == "if") {
        // An if has no goal of its own, so its lines keep working towards that of the step around
        // it.
        playLines(holds ? body : body.first(0), out, goal);
    } else if (!holds) {
        // Reached only if the claim did not hold at first. After the lines the claim is waited
        // for, as their effect may take time to show. That wait writes no reply, but its failure
        // still gets the place of the head.
        playLines(body, out, claim);
        const auto awaitGoal = [&] {
            game_.waitUntil([&] { return claims_.holds(claim); }, claim);
            return Answer();
        };
        playLine(head, awaitGoal, nullptr);
        if (stepsLeft_) {
            --*stepsLeft_;
        }
    }
}

void Script::playLine(const Line& line, const std::function<Answer()>& command, std::ostream* out) {
    if (const auto error = answer(command, out)) {
        throw Failure(line.place + ": " + *error);
    }
}

Answer Script::wait(Words& words) {
    game_.wait(words.seconds());
    return {};
}

Answer Script::await(Words& words) {
    const std::string target = words.word();
    return describe(game_.await(target, words.empty() ? Playtest::USUAL_LIMIT : words.seconds()));
}

// One word left is a target's name, and two or more are a point. For a point, an empty name from
// the game is answered as null and is not a failure.
Answer Script::tap(Words& words) {
    if (!words.hasSeveral()) {
        return describe(game_.tap(words.word()));
    }
    const std::string hit = game_.tap(words.point());
    return {{"hit", hit.empty() ? Answer() : Answer(hit)}};
}

Answer Script::pointer(Words& words) {
    const Point point = words.point();
    const int finger = words.empty() ? MOUSE : int(words.number());
    // execute sends only press, move and release here, so a verb that is neither of the first two
    // is release.
    const std::string& verb = words.command();
    std::invoke(verb == "press"  ? &Input::press
                : verb == "move" ? &Input::move
                                 : &Input::release,
                run().input(), point, finger);
    return {};
}

Answer Script::drag(Words& words) {
    // Taken into a local first, because the order in which a call's arguments are evaluated is not
    // fixed.
    const std::string target = words.word();
    game_.drag(target, words.point());
    return {};
}

Answer Script::key(Words& words) {
    static const std::map<std::string, Key> KEYS{{"left", Key::Left},
                                                 {"right", Key::Right},
                                                 {"up", Key::Up},
                                                 {"down", Key::Down},
                                                 {"space", Key::Space}};
    // The first word tells what happens to the key and the second which key it is, so "key down
    // down" presses the down arrow.
    const std::string way = words.word();
    const auto key = KEYS.find(words.word());
    if ((way != "down" && way != "up") || key == KEYS.end()) {
        throw Failure("key takes down or up, and then left, right, up, down or space");
    }
    way == "down" ? run().input().keyDown(key->second) : run().input().keyUp(key->second);
    return {};
}

Answer Script::targets(Words& /*words*/) {
    Answer list = Answer::array();
    for (const auto& [name, path, point, box] : tappables()) {
        list.push_back({{"name", name},
                        {"path", path},
                        {"x", point.x},
                        {"y", point.y},
                        {"box", describe(box)}});
    }
    return {{"targets", list}};
}

Answer Script::find(Words& words) {
    const DisplayObject& object = game_.find(words.word());
    const auto* clip = dynamic_cast<const Clip*>(&object);
    const Matrix m = object.toStage().matrix;
    return {{"visible", object.shown()},
            {"frame", clip != nullptr ? clip->currentFrame() : 1},
            {"box", describe(object.boundsOnStage())},
            {"matrix", {m.a, m.b, m.c, m.d, m.tx, m.ty}}};
}

Answer Script::texts(Words& /*words*/) {
    Answer list = Answer::array();
    for (const TextField* field : game_.texts()) {
        list.push_back({{"name", field->name}, {"text", field->text()}, {"fits", field->fits()}});
    }
    return {{"texts", list}};
}

Answer Script::store(Words& words) {
    return {{"data", storeOnDisk(game_, words.word())}};
}

// Each list and count is emptied as it is read, so a reply tells only what has come in since the
// last heard.
Answer Script::heard(Words& /*words*/) {
    RecordingServices& device = game_.device();
    return {{"sounds", std::exchange(device.sound.played, {})},
            {"links", std::exchange(device.browser.opened, {})},
            {"shares", std::exchange(device.shareSheet.shared, {})},
            {"ratings", std::exchange(device.rating.dialogs, 0) +
                            std::exchange(device.rating.inAppReviews, 0)}};
}

Answer Script::shot(Words& words) {
    game_.saveScreenshot(words.rest());
    return {};
}

Answer Script::restart(Words& /*words*/) {
    game_.restart();
    return {};
}

Answer Script::expect(Words& words) {
    const std::string claim = words.rest();
    return claims_.holds(claim) ? Answer() : throw Failure("expected " + claim);
}

Answer Script::story(Words& words) {
    const std::string store = words.word();
    claims_.follow(store, words.word());
    // The ways given so far are dropped, so a script has to give its way commands after story.
    ways_ = {};
    return {};
}

Answer Script::dismiss(Words& words) {
    game_.interruptions.clear();
    while (!words.empty()) {
        game_.interruptions.push_back(words.word());
    }
    return {};
}

Answer Script::way(Words& words) {
    ways_.add({.from = words.word(), .exit = words.word(), .to = words.word()});
    return {};
}

Answer Script::go(Words& words) {
    ways_.go(game_, words.word());
    return {};
}

Answer Script::dialog(Words& words) {
    return {
        {"lines", words.empty() ? game_.tapThroughDialog() : game_.tapThroughDialog(words.word())}};
}

Answer Script::solve(Words& words) {
    const std::string name = words.word();
    if (!solvers_.contains(name)) {
        throw Failure("there is no solver " + name);
    }
    solvers_.at(name)(game_);
    return {};
}

Answer Script::include(Words& words) {
    // No stream is passed on, so the commands of the included file write no replies of their own.
    play(besideThisScript(words.rest()));
    return {};
}

// Each round plays a few steps that are still to do and then lets the monkey meddle, until
// playSteps reaches the end of the file. As each round begins the file anew, the claims of its
// steps must tell what is already done. The reply gives the rounds before the last as restarts, so
// an end in the fourth round gives 3.
Answer Script::monkey(Words& words) {
    constexpr int MOST_STEPS_IN_A_ROW = 3;
    constexpr int MOST_ROUNDS = 500;
    constexpr double LATEST_KILL_SECONDS = 20;
    const int mostInputs = int(words.number());
    const fs::path file = besideThisScript(words.rest());
    Monkey monkey(game_);
    Random& random = monkey.random();
    int rounds = 0;
    int killsInSteps = 0;
    for (;; ++rounds) {
        if (rounds == MOST_ROUNDS) {
            throw Failure("the story does not get on");
        }
        // A quarter of the time the game is killed at some moment of the steps themselves.
        if (random.below(4) == 0) {
            game_.killAt(run().clock().now() + fromSeconds(random.real() * LATEST_KILL_SECONDS));
        }
        try {
            if (playSteps(file, 1 + random.below(MOST_STEPS_IN_A_ROW))) {
                break;
            }
        } catch (const Killed&) {
            logLine("Monkey at {:.2f} s: kill in a step", toSeconds(run().clock().now()));
            ++killsInSteps;
            // A killed round gets no meddling, but continue still runs ++rounds, so it counts
            // towards MOST_ROUNDS.
            game_.restart();
            continue;
        }
        // A kill that did not come due during the steps is called off, so that it cannot strike
        // while the monkey meddles.
        game_.killAt(std::nullopt);
        monkey.meddle(mostInputs);
    }
    // The break skips the call inside the loop, so a kill that is still pending is called off
    // here.
    game_.killAt(std::nullopt);
    const Monkey::Tally& tally = monkey.tally();
    return {{"inputs", tally.inputs},
            {"restarts", rounds},
            {"kills_in_steps", killsInSteps},
            {"in_fades", tally.inFades},
            {"in_dialogs", tally.inDialogs},
            {"in_loads", tally.inLoads},
            {"home_buttons", tally.homeButtons},
            {"main_menus", tally.mainMenus},
            {"ways_out", tally.waysOut}};
}

// With no file playing, as under converse, the path stays relative to the working directory. An
// absolute path replaces the folder, as operator/ of std::filesystem does.
fs::path Script::besideThisScript(const std::string& file) const {
    return (playing_.empty() ? fs::path() : playing_.back().parent_path()) / file;
}

Answer Script::measure(Words& words) {
    const std::string step = words.word();
    if (step == "start") {
        game_.startMeasuring();
        return {};
    }
    if (step != "report" || game_.meter() == nullptr) {
        throw Failure("measure takes start, and after that report");
    }
    const FrameMeter::Figures figures = game_.meter()->figures();
    // Rounds to two decimals: 16.6667 becomes 1666.67, then 1667, then 16.67.
    const auto brief = [](double value) { return std::round(value * 100) / 100; };
    return {{"what", words.empty() ? "" : words.rest()},
            {"frames", figures.frames},
            {"drawn", figures.drawn},
            {"blend_ms", brief(figures.blendMilliseconds)},
            {"median_blends", brief(figures.median)},
            {"p99_blends", brief(figures.percentile99)},
            {"worst_ms", brief(figures.worstMilliseconds)},
            {"worst_loading_ms", brief(figures.worstLoadingMilliseconds)},
            {"worst_busy_ms", brief(figures.worstBusyMilliseconds)},
            {"peak_mb", brief(figures.peakMegabytes)}};
}

} // namespace larkmoor::playtest
