/*
 * Draws one source as a single picture, or prints the tree of clips that its plan holds. Both jobs
 * open the source through a Sources of their own that lives for one call, so restyling an element
 * changes the tree in memory and not the file. A preview settles the hotspots first, then what to
 * show, then what to hide, and draws last.
 */
#include "bake/Preview.hpp"

#include "bake/Plan.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace larkmoor::bake {

namespace fs = std::filesystem;

namespace {

// Drops the old style whole, so nothing of it lingers and the element does not end up with two
// style attributes.
void setStyle(Element element, const char* style) {
    element.remove_attribute("style");
    element.append_attribute("style") = style;
}

std::vector<Element> elementsCalled(const Sources& sources, const Source& source,
                                    const std::string& name) {
    std::vector<Element> found = withDescendants(source.root());
    // Ids already carry the source's prefix here, while data-name is as the artist wrote it. With
    // the prefix s1-, the name door finds the id s1-door as well as the data-name door, and
    // several elements may match.
    std::erase_if(found, [&](Element element) {
        return element.attribute("id").value() != source.prefix + name &&
               element.attribute("data-name").value() != name;
    });
    if (found.empty()) {
        sources.fail(source.root(), "nothing is called " + name);
    }
    return found;
}

void describeNode(const MovieNode& node, int depth, std::ostream& out) {
    // Indexed by node.kind, so the order must follow that enum; at() throws for a kind beyond the
    // list.
    constexpr std::array KINDS{"clip", "button", "instance", "art", "bitmap", "field", "sound"};
    out << fmt::format("{:{}}{}", "", depth * 2, KINDS.at(std::size_t(node.kind)));
    const auto add = [&](bool wanted, const std::string& words) {
        out << (wanted ? ' ' + words : "");
    };
    add(!node.name.empty(), node.name);
    add(!node.className.empty(), "class " + node.className);
    add(!node.text.empty(), '"' + node.text + '"');
    add(node.matrix != Matrix{}, fmt::format("at {:g} {:g}", node.matrix.tx, node.matrix.ty));
    add(node.length > 1, fmt::format("with {} frames", node.length));
    add(!node.standsOn.empty(), fmt::format("on {}", fmt::join(node.standsOn, " ")));
    add(node.hidden, "hidden");
    out << '\n';
    for (const MovieNode& child : node.children) {
        describeNode(child, depth + 1, out);
    }
}

} // namespace

Surface preview(const fs::path& art, const fs::path& file, const PreviewOptions& options) {
    Sources sources(art);
    const Source& source = sources.open(file);
    for (const Element element : withDescendants(source.root())) {
        if (element.attribute("data-hotspot")) {
            setStyle(element, options.hotspots
                                  ? "fill:#0f8;fill-opacity:.2;stroke:#0f8;stroke-width:1"
                                  : "display:none");
            reveal(options.hotspots ? element : Element());
        }
    }
    for (const std::string& name : options.show) {
        std::ranges::for_each(elementsCalled(sources, source, name), reveal);
    }
    // Hiding comes last, so a name in both lists ends up hidden.
    for (const std::string& name : options.hide) {
        for (const Element element : elementsCalled(sources, source, name)) {
            setStyle(element, "display:none");
        }
    }

    std::vector<Element> everything;
    // The parser keeps white space as text nodes, so these are left out here.
    std::ranges::copy_if(source.root().children(), std::back_inserter(everything),
                         [](Element child) { return child.type() == pugi::node_element; });
    const Rect area = options.area.value_or(source.page);
    // The height follows the shape of the area: 400 by 300 units at a width of 1600 give 1600 by
    // 1200 pixels.
    const Rect size =
        Rect{0, 0, double(options.width), options.width * area.height / area.width}.rounded();
    return Drawing(sources, everything, Drawing::Kind::Preview)
        .render(Matrix::fitting(area, size), size);
}

void describe(const fs::path& art, const fs::path& file, std::ostream& out) {
    Sources sources(art);
    Plan plan;
    plan.add(sources, sources.open(file));
    for (const auto& [name, movie] : plan.movies) {
        out << "movie " << name << '\n';
        describeNode(movie.file.root, 1, out);
        for (const auto& [symbolName, symbol] : movie.file.symbols) {
            out << "symbol " << symbolName << '\n';
            describeNode(symbol, 1, out);
        }
    }
    for (const auto& [name, recipe] : plan.pngs) {
        out << "picture " << name << ".png\n";
    }
}

} // namespace larkmoor::bake
