#pragma once

#include "platform/core/Files.hpp"
#include "platform/core/Geometry.hpp"
#include "platform/graphics/Outline.hpp"
#include "platform/graphics/TextStyle.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// What the baker writes and the loader reads. docs/assets.md tells how artists say these things.
namespace larkmoor {

constexpr std::string_view MOVIE_EXTENSION = ".movie";

/// A movie outside these bounds is damaged. They leave a wide margin over the art: its longest clip
/// has 600 frames, its deepest lies 8 within its movie, symbols and all, and no movie makes more
/// than about a thousand parts.
constexpr int MAX_FRAMES = 10000;
constexpr int MAX_NESTING = 100;
constexpr std::size_t MAX_PARTS = 100000;

/// What is wrong with a movie whose clips lie deeper than MAX_NESTING.
FileError nestedTooDeep();

struct BakedPicture {
    Rect bounds; ///< where its pixels lie, in the units of its clip
    bool opaque = false;
    Outline outline;
    std::string encoded; ///< WebP; empty for a hotspot
};

/// How far a part has moved from where it was drawn, by a frame of the clip around it.
struct Keyframe {
    int frame = 1;
    Point offset;
    double rotation = 0;
    double scale = 1;
    double alpha = 1;
    bool smooth = false; ///< eased on the way here
};

struct MovieNode {
    enum class Kind {
        Clip,
        Button,
        Instance, ///< of the symbol named by `text`
        Art,      ///< `picture`, or a hotspot's outline
        Bitmap,   ///< `picture` within the larger, clear `box`
        Field,    ///< `text` in `box`
        Sound,    ///< the file named by `text`
    };

    Kind kind = Kind::Clip;
    std::string name;
    std::string className;
    Matrix matrix;
    double alpha = 1;
    bool hidden = false;
    bool takesTaps = true;
    bool childrenTakeTaps = true;

    std::vector<int> standsOn; ///< frames of its parent, or looks of its button; none means all
    std::vector<Keyframe> keys;

    int length = 1;
    bool plays = false;
    std::map<std::string, int> labels;
    std::vector<MovieNode> children;

    std::size_t picture = 0;
    Rect box;
    std::string text;
    TextStyle style;
};

struct MovieFile {
    MovieNode root;
    std::map<std::string, MovieNode> symbols;
    std::vector<std::string> imports; ///< movies whose symbols come along, within the asset folder
    std::vector<BakedPicture> pictures;

    std::string encode() const;
    /// Throws FileError, also for a frame or a length outside 1 to MAX_FRAMES, for keyframes out
    /// of order, and for clips so deep that the file cannot hold them within MAX_NESTING.
    static MovieFile decode(std::string_view file);
};

} // namespace larkmoor
