#include "platform/assets/MovieFile.hpp"

#include "platform/core/Files.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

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

void checkPictures(const MovieNode& node, std::size_t count) {
    const bool hasPicture =
        node.kind == MovieNode::Kind::Art || node.kind == MovieNode::Kind::Bitmap;
    if (hasPicture && node.picture >= count) {
        throw FileError("a picture is missing");
    }
    for (const MovieNode& child : node.children) {
        checkPictures(child, count);
    }
}

} // namespace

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
        const json head = json::parse(takeLine(file));
        auto movie = head.get<MovieFile>();
        for (std::size_t i = 0; i < movie.pictures.size(); ++i) {
            std::string& encoded = movie.pictures[i].encoded;
            encoded = file.substr(0, head["pictures"][i].at("bytes").get<std::size_t>());
            file.remove_prefix(encoded.size());
        }
        checkPictures(movie.root, movie.pictures.size());
        for (const auto& [name, symbol] : movie.symbols) {
            checkPictures(symbol, movie.pictures.size());
        }
        return movie;
    } catch (const json::exception& error) {
        throw FileError(error.what());
    }
}

} // namespace larkmoor
