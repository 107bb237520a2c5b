#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/graphics/TextStyle.hpp"

namespace larkmoor {

class TextLayout;

/// Text in any script.
class TextField : public DisplayObject {
public:
    /// With a box, the text wraps in it, is centred in its height and shrinks until it fits.
    /// Without one it is a label: one line from its top-left corner, as large as its text.
    explicit TextField(TextStyle style = {}, const Rect& box = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);

    /// Nothing is cut off, and the fonts have every character.
    bool fits() const;

    std::shared_ptr<const Paintable> content() const override;
    Rect bounds() const override;

private:
    const std::shared_ptr<const TextLayout>& layout() const;

    TextStyle style_;
    Rect box_;
    std::string text_;
    mutable std::shared_ptr<const TextLayout> layout_;
};

} // namespace larkmoor
