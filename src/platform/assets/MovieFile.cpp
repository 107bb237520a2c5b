#include "platform/assets/MovieFile.hpp"

#include "platform/core/Files.hpp"
#include "platform/core/Json.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ranges>

namespace larkmoor {

using nlohmann::json;

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Point, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rect, x, y, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Matrix, a, b, c, d, tx, ty)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Colour, rgb, alpha)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TextStyle, font, size, weight, colour, align, letterSpacing)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Outline, columns, rows, edges)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BakedPicture, bounds, opaque, outline)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Keyframe, frame, offset, rotation, scale, alpha, smooth)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MovieNode, kind, name, className, matrix, alpha, hidden,
                                   takesTaps, childrenTakeTaps, standsOn, keys, length, plays,
                                   labels, children, picture, box, text, style)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MovieFile, root, symbols, imports, pictures)

// A movie file is a line with the signature and the checksum of the rest, a line of JSON, and
// then the pictures' bytes, one after another.

namespace {

std::string firstLineFor(std::string_view rest) {
    return fmt::format("Larkmoor movie 1 {:016x}", checksum(rest));
}

std::string_view takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    return line;
}

void checkFrame(int frame) {
    if (frame < 1 || frame > MAX_FRAMES) {
        throw FileError(fmt::format("a frame lies outside 1 to {}", MAX_FRAMES));
    }
}

/// What a baked movie always has right, and the game relies on without looking again.
void checkNode(const MovieNode& node, std::size_t pictures) {
    const bool hasPicture =
        node.kind == MovieNode::Kind::Art || node.kind == MovieNode::Kind::Bitmap;
    if (hasPicture && node.picture >= pictures) {
        throw FileError("a picture is missing");
    }
    if (node.length < 1 || node.length > MAX_FRAMES) {
        throw FileError(fmt::format("a length lies outside 1 to {}", MAX_FRAMES));
    }
    std::ranges::for_each(node.standsOn, checkFrame);
    std::ranges::for_each(node.labels | std::views::values, checkFrame);
    std::ranges::for_each(node.keys, checkFrame, &Keyframe::frame);
    if (std::ranges::adjacent_find(node.keys, std::greater_equal(), &Keyframe::frame) !=
        node.keys.end()) {
        throw FileError("it has keyframes out of order");
    }
    for (const MovieNode& child : node.children) {
        checkNode(child, pictures);
    }
}

/// Reads no deeper than the clips may lie, so that neither the reading nor the making of nodes
/// recurses without end. In the file a clip lies two levels within its parent, and nothing within a
/// clip goes more than a few levels deep.
json parseHead(std::string_view head) {
    return parseShallow<json>(head, 2 * MAX_NESTING + 9, nestedTooDeep());
}

} // namespace

FileError nestedTooDeep() {
    return FileError(fmt::format("its clips lie more than {} deep", MAX_NESTING));
}

std::string MovieFile::encode() const {
    json head = *this;
    std::string bytes;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        head["pictures"][i]["bytes"] = pictures[i].encoded.size();
        bytes += pictures[i].encoded;
    }
    const std::string rest = head.dump() + '\n' + bytes;
    return firstLineFor(rest) + '\n' + rest;
}

MovieFile MovieFile::decode(std::string_view file) {
    const std::string_view firstLine = takeLine(file);
    if (firstLine != firstLineFor(file)) {
        throw FileError("not a whole movie");
    }
    try {
        const json head = parseHead(takeLine(file));
        auto movie = head.get<MovieFile>();
        for (std::size_t i = 0; i < movie.pictures.size(); ++i) {
            std::string& encoded = movie.pictures[i].encoded;
            encoded = file.substr(0, head["pictures"][i].at("bytes").get<std::size_t>());
            file.remove_prefix(encoded.size());
        }
        checkNode(movie.root, movie.pictures.size());
        for (const auto& [name, symbol] : movie.symbols) {
            checkNode(symbol, movie.pictures.size());
        }
        return movie;
    } catch (const json::exception& error) {
        throw FileError(error.what());
    }
}

} // namespace larkmoor
