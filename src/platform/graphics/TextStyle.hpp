#pragma once

#include "platform/graphics/Colour.hpp"

#include <string>

namespace larkmoor {

enum class Align { Left, Centre, Right };

struct TextStyle {
    /// Scripts that this font lacks come from the Noto fonts.
    std::string font = "Noto Sans";
    double size = 12;
    int weight = 400;
    Colour colour = BLACK;
    /// Left and right change places in a right-to-left text.
    Align align = Align::Left;
    double letterSpacing = 0;
};

} // namespace larkmoor
