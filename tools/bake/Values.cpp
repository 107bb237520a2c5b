/*
 * Turns the text of attributes into numbers, areas, colours, matrices, labels, frames and
 * keyframes. splitWords and splitAt cut the text up, parseNumbers reads the pieces, and the public
 * parsers check counts and ranges on top. Text that does not fit ends in refuse(), whose message
 * quotes it but not its place, so a caller adds that, as Sources::parse does. Nothing is kept
 * between calls, but parseFrames needs the labels that parseLabels gives.
 */
#include "bake/Values.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace larkmoor::bake {

namespace {

[[noreturn]] void refuse(std::string_view text, std::string_view expected) {
    throw BadValue(fmt::format("\"{}\" is not {}", text, expected));
}

/// As in SVG, a sign or a second point is enough to start the next number.
std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& word : splitWords(text)) {
        const char* const end = word.data() + word.size();
        for (const char* at = word.data(); at != end;) {
            // Reading stops where a number cannot go on, so 10-5 gives 10 and -5, and 1.5.5 gives
            // 1.5 and 0.5. Each success takes at least one character, so the loop ends; 12abc is
            // refused at abc.
            const auto result = std::from_chars(at, end, numbers.emplace_back());
            if (result.ec != std::errc()) {
                refuse(word, "a number");
            }
            at = result.ptr;
        }
    }
    return numbers;
}

std::vector<double> parseNumbers(std::string_view text, std::size_t count, std::string_view kind) {
    std::vector<double> numbers = parseNumbers(text);
    if (numbers.size() != count) {
        refuse(text, kind);
    }
    return numbers;
}

// Cuts at the first separator only: a=b=c gives a and b=c. Without a separator the second part is
// empty.
std::pair<std::string, std::string> splitAt(const std::string& text, char separator) {
    const auto at = text.find(separator);
    return {text.substr(0, at), at == std::string::npos ? "" : text.substr(at + 1)};
}

std::optional<Matrix> transformNamed(std::string_view name, const std::vector<double>& n) {
    if (name == "matrix" && n.size() == 6) {
        return Matrix{n[0], n[1], n[2], n[3], n[4], n[5]};
    }
    if (name == "translate" && (n.size() == 1 || n.size() == 2)) {
        return Matrix::translation({n[0], n.size() == 2 ? n[1] : 0});
    }
    if (name == "scale" && (n.size() == 1 || n.size() == 2)) {
        // A single number is both front and back, so it scales both axes alike.
        return Matrix::scaling(n.front(), n.back());
    }
    if (name == "rotate" && (n.size() == 1 || n.size() == 3)) {
        const Point pivot = n.size() == 3 ? Point{n[1], n[2]} : Point{};
        // The right-hand matrix works first: the pivot moves to the origin, the turn is made and
        // the pivot moves back. So rotate(90 10 0) leaves the point 10 0 where it is.
        return Matrix::translation(pivot) * Matrix::rotation(n[0]) *
               Matrix::translation(pivot * -1);
    }
    if ((name == "skewX" || name == "skewY") && n.size() == 1) {
        const double slope = std::tan(toRadians(n[0]));
        return name == "skewX" ? Matrix{.c = slope} : Matrix{.b = slope};
    }
    return std::nullopt;
}

} // namespace

int parseFrame(std::string_view text) {
    const double frame = parseNumber(text);
    // Checked before the cast, so no fraction is lost: 2.0 passes and 2.5 does not.
    if (frame < 1 || frame > MAX_FRAMES || frame != std::floor(frame)) {
        refuse(text, "a frame");
    }
    return int(frame);
}

std::vector<std::string> splitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (auto at = text.find_first_not_of(separators); at != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, at);
        // For the last word end may be npos; substr then stops at the end of the text, and the
        // next search finds nothing.
        words.emplace_back(text.substr(at, end - at));
        at = text.find_first_not_of(separators, end);
    }
    return words;
}

double parseNumber(std::string_view text) {
    if (text.ends_with("px")) {
        text.remove_suffix(2);
    }
    return parseNumbers(text, 1, "a number")[0];
}

Point parsePoint(std::string_view text) {
    const auto n = parseNumbers(text, 2, "X Y");
    return {n[0], n[1]};
}

Rect parseRect(std::string_view text) {
    const auto n = parseNumbers(text, 4, "X Y W H");
    const Rect rect{n[0], n[1], n[2], n[3]};
    if (rect.empty()) {
        refuse(text, "an area");
    }
    return rect;
}

Colour parseColour(std::string_view text) {
    const bool isHex = text.starts_with('#') && (text.size() == 4 || text.size() == 7) &&
                       text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!isHex) {
        refuse(text, "a colour such as #e9dfc4");
    }
    std::string digits;
    for (const char digit : text.substr(1)) {
        // The short form doubles each digit, so #0f8 reads as 00ff88.
        digits.append(text.size() == 4 ? 2 : 1, digit);
    }
    return {std::uint32_t(std::stoul(digits, nullptr, 16))};
}

Matrix parseTransform(std::string_view text) {
    Matrix matrix;
    for (const std::string& step : splitWords(text, ")")) {
        const auto [head, arguments] = splitAt(step, '(');
        const auto name = splitWords(head);
        // White space after the last bracket makes a step without a name.
        if (name.empty()) {
            continue;
        }
        const auto next = transformNamed(name[0], parseNumbers(arguments));
        if (!next) {
            refuse(text, "a transform");
        }
        // As in SVG, the last step works on a point first: translate(10 0) scale(2) takes x = 3 to
        // 16.
        matrix = matrix * *next;
    }
    // A transform such as scale(0) flattens everything and has no inverse.
    if (!matrix.inverted()) {
        refuse(text, "a transform that leaves anything to see");
    }
    return matrix;
}

Labels parseLabels(std::string_view text) {
    Labels labels;
    for (const std::string& word : splitWords(text)) {
        const auto [label, frame] = splitAt(word, '=');
        // A label without a frame is refused by parseFrame; one given twice keeps the later frame.
        labels[label] = parseFrame(frame);
    }
    return labels;
}

std::vector<int> parseFrames(std::string_view text, const Labels& labels) {
    std::vector<int> frames;
    for (const std::string& word : splitWords(text)) {
        if (labels.contains(word)) {
            frames.push_back(labels.at(word));
            continue;
        }
        if (word.find_first_not_of("0123456789-") != std::string::npos) {
            refuse(word, "a label of the clip around it");
        }
        const auto [first, last] = splitAt(word, '-');
        // Order and repeats are kept: with START=1, the text 1-3 7 START gives 1 2 3 7 1. A
        // backward range such as 5-3 adds nothing, and is refused only if the whole list stays
        // empty.
        for (int frame = parseFrame(first); frame <= parseFrame(last.empty() ? first : last);) {
            frames.push_back(frame++);
        }
    }
    if (frames.empty()) {
        refuse(text, "a list of frames");
    }
    return frames;
}

std::vector<Keyframe> parseKeys(std::string_view text) {
    std::vector<Keyframe> keys;
    // One key serves for all entries, so a value that an entry does not name carries over: after
    // 20: x=40, the entry 30: y=5 still has x = 40. The map below points into this key, so each
    // finished key is copied into the list.
    Keyframe key;
    const std::map<std::string, double*> values{{"x", &key.offset.x},
                                                {"y", &key.offset.y},
                                                {"rotate", &key.rotation},
                                                {"scale", &key.scale},
                                                {"alpha", &key.alpha}};
    for (const std::string& entry : splitWords(text, ";")) {
        if (splitWords(entry).empty()) {
            continue;
        }
        const auto [frame, settings] = splitAt(entry, ':');
        key.frame = parseFrame(frame);
        // Unlike the values, smooth does not carry over.
        key.smooth = false;
        // Frames must rise from key to key, so a repeated frame is refused too.
        if (!keys.empty() && key.frame <= keys.back().frame) {
            refuse(entry, "later than the key before it");
        }
        for (const std::string& word : splitWords(settings)) {
            const auto [name, value] = splitAt(word, '=');
            if (word == "smooth") {
                key.smooth = true;
            } else if (values.contains(name)) {
                *values.at(name) = parseNumber(value);
            } else {
                refuse(word, "x, y, rotate, scale, alpha or smooth");
            }
        }
        keys.push_back(key);
    }
    return keys;
}

} // namespace larkmoor::bake
