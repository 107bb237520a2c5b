#pragma once

#include "platform/display/Bitmap.hpp"

#include <map>

namespace larkmoor::glimmerbox {

/// The side of the puzzle's square view.
constexpr double VIEW_W = 465;
constexpr Rect VIEW{0, 0, VIEW_W, VIEW_W};

/// Cuts the puzzle's buttons and plates out of its picture sheet.
class ImageManager {
public:
    using Image = std::shared_ptr<BitmapData>;
    static constexpr double CELL = 64;

    /// The sheet is four cells each way, however many pixels that is.
    explicit ImageManager(const Bitmap& sheet);

    const Image& rollButton(std::size_t roll, bool lit) const { return (lit ? on_ : off_)[roll]; }
    const Image& pause() const { return pause_; }
    const Image& entryIcon(std::size_t entry) const { return entryIcons_[entry]; }

    /// The plate cell made that large: its corners stay whole and the rest is repeated.
    Image plate(double width, double height);

private:
    std::vector<Image> on_;
    std::vector<Image> off_;
    Image pause_;
    std::vector<Image> entryIcons_;
    Image plateCell_;
    std::map<std::pair<double, double>, Image> plates_;
};

} // namespace larkmoor::glimmerbox
