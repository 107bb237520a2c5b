#pragma once

#include "platform/graphics/Paintable.hpp"
#include "platform/graphics/TextStyle.hpp"

#include <memory>

using PangoLayout = struct _PangoLayout; // NOLINT(bugprone-reserved-identifier): Pango's name

namespace larkmoor {

/// A text, shaped and broken into lines. The breaks are the same at every size of window.
class TextLayout : public Paintable {
public:
    /// An empty box asks for a single line. `language` chooses among the regional forms of Han.
    TextLayout(const std::string& text, const TextStyle& style, const Rect& box,
               const std::string& language);

    /// The rectangle of its lines.
    Rect extent() const { return extent_; }
    bool fits() const { return fits_; }

    Rect bounds() const override { return bounds_; }
    void paint(Painter& painter, const PaintOptions& options) const override;

private:
    std::shared_ptr<PangoLayout> layout_;
    Colour colour_;
    Point origin_;
    Rect extent_;
    Rect bounds_;
    bool fits_ = true;
};

} // namespace larkmoor
