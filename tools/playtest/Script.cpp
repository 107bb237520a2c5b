#include "playtest/Script.hpp"

#include "platform/display/TextField.hpp"
#include "platform/input/Input.hpp"
#include "platform/services/Store.hpp"
#include "playtest/FrameMeter.hpp"
#include "playtest/Targets.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>
#include <utility>

namespace larkmoor::playtest {

namespace fs = std::filesystem;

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
        if (error != std::errc() || end != text.data() + text.size() || !(std::abs(value) < 1e6)) {
            throw Failure(text + " is not a number");
        }
        return value;
    }

    double seconds() {
        const double value = number();
        return value >= 0 ? value : throw Failure("time does not run backwards");
    }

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
        text.remove_prefix(std::min(text.size(), text.find_first_not_of(BLANKS)));
        return text.substr(0, text.find_last_not_of(BLANKS) + 1);
    }

    std::string_view rest_;
    std::string command_;
};

namespace {

using Answer = Script::Answer;

Answer describe(Point point) {
    return {{"x", point.x}, {"y", point.y}};
}

Answer describe(const Rect& box) {
    return {box.x, box.y, box.width, box.height};
}

bool anyHolds(const Record& record, const std::string& fragment) {
    return std::ranges::any_of(record, [&](const std::string& entry) {
        return entry.find(fragment) != std::string::npos;
    });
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
        {"include", &Script::include}, {"measure", &Script::measure},
    };
    Words words(line);
    const auto command = COMMANDS.find(words.command());
    if (command == COMMANDS.end()) {
        throw Failure("there is no command " + words.command());
    }
    const Answer details = (this->*command->second)(words);
    words.finish();

    Answer answer{{"ok", true}};
    if (details.is_object()) {
        answer.update(details);
    }
    if (const auto status = game_.device().application.quitStatus) {
        answer["quit"] = *status;
    }
    return answer;
}

std::optional<std::string> Script::answer(const std::string& line, std::ostream* out) {
    if (const std::string first = Words(line).command(); first.empty() || first.starts_with('#')) {
        return std::nullopt;
    }
    Answer reply;
    std::optional<std::string> error;
    try {
        reply = execute(line);
    } catch (const std::exception& failure) {
        error = failure.what();
        reply = {{"ok", false}, {"error", *error}};
    }
    if (out != nullptr) {
        *out << reply.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
    }
    return error;
}

void Script::converse(std::istream& in, std::ostream& out) {
    for (std::string line; std::getline(in, line);) {
        answer(line, &out);
    }
}

void Script::play(const fs::path& file, std::ostream* out) {
    std::ifstream in(file);
    if (!in || std::ranges::count(playing_, fs::weakly_canonical(file)) > 0) {
        throw Failure(file.string() + (in ? " includes itself" : " cannot be read"));
    }
    playing_.push_back(fs::weakly_canonical(file));
    std::optional<std::string> error;
    int number = 0;
    for (std::string line; !error && std::getline(in, line); ++number) {
        error = answer(line, out);
    }
    playing_.pop_back();
    if (error) {
        throw Failure(fmt::format("{}:{}: {}", file.string(), number, *error));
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
    const std::string& verb = words.command();
    std::invoke(verb == "press"  ? &Input::press
                : verb == "move" ? &Input::move
                                 : &Input::release,
                run().input(), point, finger);
    return {};
}

Answer Script::drag(Words& words) {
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

Answer Script::storeOnDisk(const std::string& name) const {
    const fs::path file = Store::fileFor(game_.options().dataFolder, name);
    return fs::exists(file) ? Answer::parse(readFile(file)) : Answer::object();
}

Answer Script::store(Words& words) {
    return {{"data", storeOnDisk(words.word())}};
}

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
    const std::string wording = Words(words).rest();
    const std::string first = words.word();
    const bool wanted = first != "not";
    if (isTrue(wanted ? first : words.word(), words) != wanted) {
        throw Failure("expected " + wording);
    }
    return {};
}

bool Script::isTrue(const std::string& claim, Words& words) {
    if (claim == "shown") {
        return game_.shows(words.word());
    }
    if (claim == "hidden") {
        return !game_.find(words.word()).shown();
    }
    if (claim == "reachable") {
        return game_.reaches(words.word());
    }
    if (claim == "text") {
        return game_.showsText(words.rest());
    }
    if (claim == "heard") {
        const std::string fragment = words.rest();
        return anyHolds(game_.device().sound.played, fragment) ||
               anyHolds(game_.device().browser.opened, fragment);
    }
    if (claim == "saved") {
        const Answer data = storeOnDisk(words.word());
        const std::string key = words.word();
        const Answer value = words.empty() ? Answer() : Answer::parse(words.rest());
        return data.contains(key) && (value.is_null() || data[key] == value);
    }
    throw Failure("expect takes shown, hidden, reachable, text, heard or saved");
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
    play((playing_.empty() ? fs::path() : playing_.back().parent_path()) / words.rest());
    return {};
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
    const auto brief = [](double value) { return std::round(value * 100) / 100; };
    return {{"what", words.empty() ? "" : words.rest()},
            {"frames", figures.frames},
            {"drawn", figures.drawn},
            {"blend_ms", brief(figures.blendMilliseconds)},
            {"median_blends", brief(figures.median)},
            {"p99_blends", brief(figures.percentile99)},
            {"worst_ms", brief(figures.worstMilliseconds)},
            {"peak_mb", brief(figures.peakMegabytes)}};
}

} // namespace larkmoor::playtest
