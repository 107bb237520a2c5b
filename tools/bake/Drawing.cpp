/*
 * Copies chosen elements out of a source into a small SVG text of their own and draws that text
 * through librsvg. Assembly rebuilds the groups around the elements as empty shells; finish()
 * strips a copy and then brings in what it refers to through define(), which calls finish() again
 * for the definition. The Drawing constructor does all this once and keeps the text. render() only
 * wraps that text in an outer document with a ground and a transform, and does not go back to the
 * sources.
 */
#include "bake/Drawing.hpp"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

namespace larkmoor::bake {

namespace {

/// Takes off what the renderer has no use for, so that a change to it draws nothing again.
void removeBookkeeping(Element element) {
    for (auto attribute = element.first_attribute(); attribute;) {
        // Fetched before the removal, since a removed attribute can no longer lead to the next
        // one.
        const auto next = attribute.next_attribute();
        const std::string_view name = attribute.name();
        const bool isEditors =
            name.find(':') != std::string_view::npos && name != "xlink:href" && name != "xml:space";
        if (name == "id" || name.starts_with("data-") || isEditors) {
            element.remove_attribute(attribute);
        }
        attribute = next;
    }
}

// Changes the copy but decides by the original, whose marks are still in place. A clip's opacity
// is dropped here because the clip gets it as its alpha; drawn into the art as well it would count
// twice, and 0.5 would show as 0.25.
void adapt(Element copy, Element original, Drawing::Kind kind) {
    if (kind == Drawing::Kind::Preview) {
        return;
    }
    if (original.find_attribute(
            [](auto a) { return std::string_view(a.name()).starts_with("data-"); })) {
        reveal(copy);
    }
    if (isClip(original)) {
        copy.remove_attribute("opacity");
    }
}

class Assembly {
public:
    Assembly(const Sources& sources, const Source& source, Drawing::Kind kind)
        : sources_(sources), kind_(kind) {
        page_ = document_.append_child("svg");
        const Rect& page = source.page;
        page_.append_attribute("x") = page.x;
        page_.append_attribute("y") = page.y;
        page_.append_attribute("width") = page.width;
        page_.append_attribute("height") = page.height;
        page_.append_attribute("viewBox") = source.root().attribute("viewBox").value();
        // Lets art reach past the edge of the page, where a nested svg would otherwise cut it off.
        page_.append_attribute("overflow") = "visible";
        definitions_ = page_.append_child("defs");
        includeStyleOf(source);
    }

    void add(Element element) {
        Element copy = shellOf(element.parent()).append_copy(element);
        adapt(copy, element, kind_);
        if (kind_ == Drawing::Kind::Hotspot) {
            copy.remove_attribute("style");
            // An inline style outranks presentation attributes and ordinary stylesheet rules, so
            // it replaces a fill that the element gets from either.
            copy.append_attribute("style") = "fill:#000;fill-opacity:1;stroke:none;opacity:1";
        }
        finish(copy);
    }

    std::string text() const {
        std::ostringstream out;
        document_.save(out, "", pugi::format_raw | pugi::format_no_declaration);
        return out.str();
    }

private:
    /// An empty copy of a group, in empty copies of those around it: what its children inherit.
    Element shellOf(Element group) {
        // Elements from one group share its shell, which keeps them together in the order in which
        // they are added.
        if (const auto known = shells_.find(group); known != shells_.end()) {
            return known->second;
        }
        const bool isRoot = group.parent() == group.root();
        Element shell = (isRoot ? page_ : shellOf(group.parent())).append_child("g");
        for (const auto attribute : group.attributes()) {
            shell.append_copy(attribute);
        }
        shell.remove_attribute("xmlns");
        adapt(shell, group, kind_);
        reveal(shell);
        if (kind_ == Drawing::Kind::Light || kind_ == Drawing::Kind::Hotspot) {
            // Each of these makes a group composite by itself first. A light's blend modes would
            // then not reach the ground, and a hotspot's outline would be cut or faded.
            for (const char* isolating : {"clip-path", "mask", "filter", "opacity"}) {
                shell.remove_attribute(isolating);
            }
        }
        finish(shell);
        return shells_[group] = shell;
    }

    void finish(Element copy) {
        std::vector<Element> unwanted;
        for (const Element element : withDescendants(copy)) {
            removeBookkeeping(element);
            const std::string_view name = element.name();
            if (name == "style" || name == "defs" || name.find(':') != std::string_view::npos) {
                unwanted.push_back(element);
            }
        }
        // Runs backwards because a parent comes before its children in the list: removing the
        // parent first would leave the children's handles dangling.
        std::for_each(unwanted.rbegin(), unwanted.rend(),
                      [](Element element) { element.parent().remove_child(element); });
        if (!unwanted.empty() && unwanted.front() == copy) {
            return;
        }
        // A second pass, so that references inside the parts just removed bring in nothing.
        for (const Element element : withDescendants(copy)) {
            define(linkOf(element));
            for (const auto attribute : element.attributes()) {
                defineUrlsIn(attribute.value());
            }
        }
    }

    void defineUrlsIn(std::string_view value) {
        for (const std::string& id : urlsIn(value)) {
            define(id);
        }
    }

    void define(const std::string& id) {
        // The id is entered before its definition is built, so references that lead back to it end
        // here instead of recursing for ever.
        if (id.empty() || !defined_.insert(id).second) {
            return;
        }
        const Element original = sources_.byId(id);
        includeStyleOf(sources_.sourceOf(original));
        Element copy = definitions_.append_copy(original);
        if (original.attribute("data-symbol")) {
            copy.remove_attribute("transform"); // it only lays out the symbol's sheet
            reveal(copy);
        }
        // The root of a whole file: as a nested svg it would set up a viewport of its own, while a
        // g draws in the coordinates of whatever uses it.
        if (original.parent() == original.root()) {
            copy.set_name("g");
        }
        finish(copy);
        // Must follow finish(), which strips ids. Ids further inside the copy stay off; a
        // reference to one of them brings in a definition of its own.
        copy.append_attribute("id") = id.c_str();
    }

    void includeStyleOf(const Source& source) {
        // Style sheets are entered by their source's prefix in the same set as the ids. Urls
        // within the rules need definitions too, although no element names them.
        if (defined_.insert(source.prefix).second) {
            definitions_.append_child("style").text() = source.css.c_str();
            defineUrlsIn(source.css);
        }
    }

    const Sources& sources_;
    Drawing::Kind kind_;
    pugi::xml_document document_;
    Element page_;
    Element definitions_;
    std::map<Element, Element> shells_;
    std::set<std::string> defined_;
};

} // namespace

Drawing::Drawing(const Sources& sources, const std::vector<Element>& elements, Kind kind) {
    // There must be at least one element: the first settles the page for them all.
    const Source& source = sources.sourceOf(elements.front());
    Assembly assembly(sources, source, kind);
    for (const Element element : elements) {
        assembly.add(element);
    }
    text_ = assembly.text();
    sourceName_ = source.file.string();
}

Surface Drawing::render(const Matrix& m, const Rect& size, Colour ground) const {
    // The transform goes into the document and not into Cairo: librsvg makes every filter's
    // working surface as large as the outermost viewport.
    const std::string svg = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )svg"
        R"svg(width="{}" height="{}"><rect width="100%" height="100%" fill="#{:06x}" )svg"
        R"svg(fill-opacity="{}"/><g transform="matrix({} {} {} {} {} {})">{}</g></svg>)svg",
        size.width, size.height, ground.rgb, ground.alpha, m.a, m.b, m.c, m.d, m.tx, m.ty, text_);

    Surface surface(size);
    const Painter painter(surface);
    const RsvgRectangle viewport{0, 0, size.width, size.height};
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    // GLib wants the error still unset on entry, so rendering is tried only after parsing has
    // succeeded.
    if (handle != nullptr) {
        rsvg_handle_render_document(handle, painter.cairo(), &viewport, &error);
        g_object_unref(handle);
    }
    if (error != nullptr) {
        const std::string reason = error->message;
        g_error_free(error);
        throw BakeError(fmt::format("{}:1: {}", sourceName_, reason));
    }
    return surface;
}

void reveal(Element element) {
    static const std::regex HIDING(R"(display\s*:\s*none;?)");
    element.remove_attribute("display");
    if (auto style = element.attribute("style")) {
        // Other declarations stay: display:none;fill:red becomes fill:red.
        style = std::regex_replace(style.value(), HIDING, "").c_str();
    }
}

bool isClip(Element element) {
    // In pugixml empty() tells that an attribute is missing, so one that is present with an empty
    // value still counts.
    return std::ranges::any_of(std::array{"data-name", "data-class", "data-symbol", "data-movie",
                                          "data-button", "data-keys", "data-labels", "data-plays",
                                          "data-hidden", "data-whole", "data-no-taps"},
                               [&](const char* name) { return !element.attribute(name).empty(); });
}

} // namespace larkmoor::bake
