/*
 * Keeps a text, its style and its box, and lays them out only when fits(), content() or bounds()
 * needs the result. The layout is then kept until the text changes or a style is set.
 */
#include "platform/display/TextField.hpp"

#include "platform/Run.hpp"
#include "platform/graphics/TextLayout.hpp"
#include "platform/services/Services.hpp"

namespace larkmoor {

TextField::TextField(TextStyle style, const Rect& box) : style_(std::move(style)), box_(box) {}

void TextField::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        layout_.reset();
    }
}

void TextField::setStyle(TextStyle style) {
    style_ = std::move(style);
    layout_.reset();
}

bool TextField::fits() const {
    return layout()->fits();
}

std::shared_ptr<const Paintable> TextField::content() const {
    return text_.empty() ? nullptr : layout();
}

Rect TextField::bounds() const {
    // A label has no size of its own, so asking for its bounds lays it out, even without text.
    return box_.empty() ? layout()->extent() : box_;
}

const std::shared_ptr<const TextLayout>& TextField::layout() const {
    if (!layout_) {
        layout_ =
            std::make_shared<TextLayout>(text_, style_, box_, run().services().device.language);
    }
    return layout_;
}

} // namespace larkmoor
