#pragma once

#include "bake/Sources.hpp"
#include "platform/graphics/Surface.hpp"

namespace larkmoor::bake {

/// Some elements of a source, with all that they refer to, as a drawing that stands by itself.
/// Its text changes only when something that shows in it changes, which is what lets the baker
/// skip the pictures that it has made before.
class Drawing {
public:
    enum class Kind {
        Art,     ///< without the attributes that become a clip's properties
        Hotspot, ///< filled solid
        Light,   ///< free to blend with whatever it is drawn over
        Preview, ///< just as the editor shows it
    };

    Drawing(const Sources& sources, const std::vector<Element>& elements, Kind kind);

    const std::string& text() const { return text_; }

    /// Draws over `ground` into a new surface of `size`. May be called from any thread.
    Surface render(const Matrix& pageToPixels, const Rect& size, Colour ground = CLEAR) const;

private:
    std::string text_;
    std::string sourceName_;
};

/// Undoes `display="none"`, whether it is an attribute or in the element's style.
void reveal(Element element);

/// Whether the element itself becomes a clip, and not merely art in one.
bool isClip(Element element);

} // namespace larkmoor::bake
