#pragma once

#include "platform/assets/MovieFile.hpp"

#include <stdexcept>

/// The little languages of attribute values. Every parser throws BadValue.
namespace larkmoor::bake {

struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Labels = std::map<std::string, int>;

std::vector<std::string> splitWords(std::string_view text,
                                    std::string_view separators = " ,\t\r\n");

double parseNumber(std::string_view text);
/// A frame number, or a length in frames, that the game takes.
int parseFrame(std::string_view text);
/// "X Y"
Point parsePoint(std::string_view text);
/// "X Y W H"
Rect parseRect(std::string_view text);
/// "#rgb" or "#rrggbb"
Colour parseColour(std::string_view text);
/// SVG's list of transforms.
Matrix parseTransform(std::string_view text);
/// "START=1 CLICKED=2"
Labels parseLabels(std::string_view text);
/// "1-3 7 START"
std::vector<int> parseFrames(std::string_view text, const Labels& labels);
/// "1: x=0; 20: x=40 rotate=10 smooth"
std::vector<Keyframe> parseKeys(std::string_view text);

} // namespace larkmoor::bake
