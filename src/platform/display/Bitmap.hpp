#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/render/BitmapData.hpp"

namespace larkmoor {

/// Shows a BitmapData, which several may share. It takes taps over its whole rectangle, clear or
/// not.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> pixels) : data(std::move(pixels)) {}
    /// With new, clear data of its own.
    Bitmap(double width, double height, double density = BitmapData::SHARP)
        : Bitmap(std::make_shared<BitmapData>(width, height, density)) {}

    std::shared_ptr<BitmapData> data;

    std::shared_ptr<const Paintable> content() const override { return data->picture(); }
    Rect bounds() const override { return data->rect(); }
};

} // namespace larkmoor
