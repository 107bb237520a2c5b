/*
 * Lays out text with Pango in enlarged units, shrinking it step by step until it fits its box, and
 * paints it as filled outlines. The constructor does all the measuring and settles the origin, the
 * bounds and whether the text fits; paint() relies on these and lays nothing out again. Sizes go
 * into Pango through one conversion and come back through its inverse, so the rest of the code
 * works in the painter's units.
 */
#include "platform/graphics/TextLayout.hpp"

#include "platform/graphics/Surface.hpp"

#include <pango/pangocairo.h>

namespace larkmoor {

namespace {

/// Pango works in whole 1024ths and fonts like large sizes, so text is laid out enlarged.
constexpr double ENLARGED = 4;
constexpr double LINE_HEIGHT = 1.3;
constexpr double SHRINK_STEP = 0.95;
// The steps go 1, 0.95, 0.9025 and so on; the last one tried is 0.95 to the 17th, about 0.418,
// since the next would be below 0.4.
constexpr double SMALLEST_SHARE = 0.4;

// A size of 10 becomes 40 enlarged units, which Pango counts as 40960.
int toPango(double units) {
    return pango_units_from_double(units * ENLARGED);
}

Rect fromPango(const PangoRectangle& rect) {
    return Matrix::scaling(1 / (ENLARGED * PANGO_SCALE))
        .map(Rect{double(rect.x), double(rect.y), double(rect.width), double(rect.height)});
}

std::string familiesFor(const std::string& font, const std::string& language) {
    // Chinese, Japanese and Korean share code points for characters that they draw differently, so
    // the language has to pick the font.
    const char* han = language == "zh-CN"   ? "SC"
                      : language == "zh-TW" ? "TC"
                      : language == "ko"    ? "KR"
                                            : "JP";
    const std::string cjk = std::string("Noto Sans CJK ") + han;
    // Korean is spaced and stopped as English is: from a Latin font, its marks stand off its line.
    return (language == "ko" ? cjk + "," + font : font) +
           ",Noto Sans,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans Thai," + cjk;
}

std::shared_ptr<PangoLayout> makeLayout(const std::string& language) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Hinting would fit glyphs and their widths to the pixels of the enlarged size, which are not
    // those that the text is painted on.
    cairo_font_options_t* unhinted = cairo_font_options_create();
    cairo_font_options_set_hint_style(unhinted, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(unhinted, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(unhinted, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, unhinted);
    cairo_font_options_destroy(unhinted);
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_context_set_language(context, pango_language_from_string(language.c_str()));

    std::shared_ptr<PangoLayout> layout(pango_layout_new(context), g_object_unref);
    // The layout holds its own reference to the context, so this one can go.
    g_object_unref(context);
    return layout;
}

// Replaces the whole attribute list, so it can be called again for each share. Spacing and line
// height shrink along with the letters, and the attributes have no range set, so they cover all
// the text.
void setFont(PangoLayout* layout, const std::string& families, const TextStyle& style,
             double share) {
    PangoAttrList* list = pango_attr_list_new();
    pango_attr_list_insert(list, pango_attr_family_new(families.c_str()));
    pango_attr_list_insert(list, pango_attr_weight_new(PangoWeight(style.weight)));
    pango_attr_list_insert(list, pango_attr_size_new_absolute(toPango(style.size * share)));
    pango_attr_list_insert(list,
                           pango_attr_letter_spacing_new(toPango(style.letterSpacing * share)));
    // The fallback fonts ask for very different line heights; a field has room for only one.
    pango_attr_list_insert(
        list, pango_attr_line_height_new_absolute(toPango(style.size * share * LINE_HEIGHT)));
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
}

} // namespace

TextLayout::TextLayout(const std::string& text, const TextStyle& style, const Rect& box,
                       const std::string& language)
    : layout_(makeLayout(language)), colour_(style.colour) {
    PangoLayout* layout = layout_.get();
    pango_layout_set_text(layout, text.data(), int(text.size()));
    // An empty box means no limit: the text breaks only where it has line breaks of its own, and
    // the first size is accepted.
    if (!box.empty()) {
        pango_layout_set_width(layout, toPango(box.width));
        pango_layout_set_alignment(layout, style.align == Align::Centre  ? PANGO_ALIGN_CENTER
                                           : style.align == Align::Right ? PANGO_ALIGN_RIGHT
                                                                         : PANGO_ALIGN_LEFT);
    }

    const std::string families = familiesFor(style.font, language);
    PangoRectangle ink;
    PangoRectangle lines;
    double share = 1;
    do {
        setFont(layout, families, style, share);
        pango_layout_get_extents(layout, &ink, &lines);
        // The width is tested too, since a word that cannot be broken may stick out beyond the
        // width set for wrapping.
        fits_ = box.empty() ||
                (lines.width <= toPango(box.width) && lines.height <= toPango(box.height));
        share *= SHRINK_STEP;
    } while (!fits_ && share >= SMALLEST_SHARE);

    if (!box.empty()) {
        // Pango aligns the lines across the box, but centring them down it is done here: 30 high
        // in a box of 50 starts 10 below its top.
        origin_ = {box.x, box.y + (box.height - fromPango(lines).height) / 2};
    }
    extent_ = fromPango(lines).moved(origin_);
    // Ink can reach outside the line extents, as with slanted letters, and paint() clips to these
    // bounds.
    bounds_ = fromPango(ink).moved(origin_).grown(1);
    if (!fits_) {
        // Text still too large at the smallest share is cut at the box so that it does not run
        // over its neighbours.
        bounds_ = bounds_.intersected(box);
    }
    // Comes after the cut above: a missing glyph makes the text count as not fitting, but is no
    // reason to clip it.
    fits_ = fits_ && pango_layout_get_unknown_glyphs_count(layout) == 0;
}

void TextLayout::paint(Painter& painter, const PaintOptions& options) const {
    const Painter::Scope scope(painter);
    painter.clip(bounds_);
    // Brings the enlarged layout back to size, with its top left corner at the origin.
    painter.transform(Matrix::translation(origin_) * Matrix::scaling(1 / ENLARGED));
    painter.setColour({colour_.rgb, colour_.alpha * options.alpha});
    // As outlines: Cairo would snap each glyph to a whole pixel, and the spacing would stagger.
    pango_cairo_layout_path(painter.cairo(), layout_.get());
    cairo_fill(painter.cairo());
}

} // namespace larkmoor
