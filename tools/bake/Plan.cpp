/*
 * Turns the marked-up SVG sources into movies, trees of nodes, and recipes for the pictures in
 * them. SourceWalk goes down one source with a Place that is copied on the way, so what a branch
 * changes does not reach its siblings. Neighbouring plain elements are gathered into one Art node,
 * while marked ones become nodes, symbols, separate movies or cut pictures. Nothing is drawn here:
 * PlannedMovie keeps a recipe and an empty picture under the same index, to be filled later. The
 * claims in the plan are shared between sources and catch names that two of them would make.
 */
#include "bake/Plan.hpp"

#include "bake/Values.hpp"
#include "platform/display/Button.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace larkmoor::bake {

namespace {

using Kind = MovieNode::Kind;

// A new mark has to be entered here too, or checkAttributes() refuses every source that uses it.
const std::set<std::string_view> KNOWN_ATTRIBUTES{
    "data-area",    "data-at",      "data-button", "data-class",    "data-density", "data-field",
    "data-hidden",  "data-hotspot", "data-keys",   "data-labels",   "data-length",  "data-library",
    "data-light",   "data-look",    "data-movie",  "data-name",     "data-no-taps", "data-on",
    "data-picture", "data-plays",   "data-png",    "data-pictures", "data-scale",   "data-sound",
    "data-symbol",  "data-whole"};

// Children with other names, such as defs, style or title, are passed over by the walk and become
// neither art nor nodes.
const std::set<std::string_view> DRAWN_ELEMENTS{
    "g", "use", "path", "rect", "circle", "svg", "line", "ellipse", "polyline", "text", "polygon"};

const Labels BUTTON_LOOKS{
    {"up", int(Look::Up)}, {"over", int(Look::Over)}, {"down", int(Look::Down)}};

// Asks for presence, not for a value: pugixml's empty() is true only when the attribute is
// missing.
bool has(Element element, const char* attribute) {
    return !element.attribute(attribute).empty();
}

bool isGroup(Element element) {
    return std::string_view(element.name()) == "g" || element.parent() == element.root();
}

std::vector<Element> drawnChildren(Element element) {
    std::vector<Element> children;
    std::ranges::copy_if(element.children(), std::back_inserter(children),
                         [](Element child) { return DRAWN_ELEMENTS.contains(child.name()); });
    return children;
}

/// Where in a movie's tree the walk through a source stands.
struct Place {
    PlannedMovie* movie = nullptr;
    // Null outside any clip, as on a sheet; addArt() then drops the art.
    MovieNode* clip = nullptr;
    // Differs from groupToPage as soon as plain groups with a transform lie between the clip and
    // the children being walked.
    Matrix clipToPage;
    Matrix groupToPage; ///< of the element whose children are being walked
    // Frames of the clip, from data-on or data-look. Plain groups hand them down; a clip starts
    // its own contents with none.
    std::vector<int> standsOn;
    // The product of the data-density values on the way down.
    double density = 1;
};

/// Walks one source, turning marked elements into nodes and the art between them into recipes.
class SourceWalk {
public:
    SourceWalk(Plan& plan, Sources& sources, const Source& source)
        : plan_(plan), sources_(sources), source_(source) {}

    void walk() {
        const Element root = source_.root();
        // The lights have to be known before the walk, because a light stands later in the
        // document than the art beneath it.
        for (const Element element : withDescendants(root)) {
            checkAttributes(element);
            if (has(element, "data-light")) {
                lights_.push_back(element);
            }
        }
        for (const std::string& file : splitWords(root.attribute("data-library").value())) {
            import(ownMovie(), sources_.open(root, file));
        }
        if (has(root, "data-png")) {
            cut(root);
        } else if (has(root, "data-symbol")) {
            defineSymbol(root, {});
        } else if (has(root, "data-movie")) {
            Place place;
            place.movie = &ownMovie();
            place.movie->file.root = makeClip(root, place);
        } else {
            walkChildren(root, {}); // a sheet: only what is marked as leaving it is baked
        }
    }

private:
    // Parses an attribute and reports a bad value together with its element and name. The text in
    // otherwise replaces a missing attribute only; one that is present but empty reaches the
    // parser as it is.
    template <class Parse>
    auto read(Element element, const char* attribute, Parse parse,
              const char* otherwise = "") const {
        try {
            return parse(element.attribute(attribute).as_string(otherwise));
        } catch (const BadValue& error) {
            sources_.fail(element, fmt::format("{}: {}", attribute, error.what()));
        }
    }

    void checkAttributes(Element element) const {
        for (const auto attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            if (name.starts_with("data-") && !KNOWN_ATTRIBUTES.contains(name)) {
                sources_.fail(element, fmt::format("{} means nothing to the baker", name));
            }
        }
    }

    /// A source may come back to a name of its own, but no two sources may share one.
    void claim(const std::string& what, Element element) {
        // emplace() keeps the first claimant, and two elements of one document have the same root.
        // The kind of thing is part of the key, so a movie and a symbol may bear the same name.
        const Element first = plan_.claims.emplace(what, element).first->second;
        if (first.root() != element.root()) {
            sources_.fail(element, what + " is made by " + sources_.sourceOf(first).file.string());
        }
    }

    PlannedMovie& movieNamed(const std::string& name, Element element) {
        // The name becomes a path below the asset folder, so it must not be absolute or climb out
        // of it. Any two dots in a row are refused, even in a..b.
        if (name.empty() || name.starts_with('/') || name.find("..") != std::string::npos) {
            sources_.fail(element, fmt::format("\"{}\" is no place in the asset folder", name));
        }
        claim("the movie " + name, element);
        // Makes the movie on first use. Places hold on to the address while further movies are
        // added, so the container has to keep its elements where they are.
        return plan_.movies[name];
    }

    PlannedMovie& ownMovie() {
        return movieNamed(source_.movieName(sources_.folder()), source_.root());
    }

    void import(PlannedMovie& movie, const Source& from) const {
        auto& imports = movie.file.imports;
        const std::string name = from.movieName(sources_.folder());
        if (std::ranges::find(imports, name) == imports.end()) {
            imports.push_back(name);
        }
    }

    /// The symbol that the element places, if it places one.
    Element symbolOf(Element element) const {
        // A use of anything but a symbol gives a null element, as does any other kind of element;
        // has() is false for a null one.
        const std::string link = std::string_view(element.name()) == "use" ? linkOf(element) : "";
        const Element target = link.empty() ? Element() : sources_.byId(link);
        return has(target, "data-symbol") ? target : Element();
    }

    // One mark or placed symbol anywhere inside is enough to make the whole element not plain, so
    // that the walk goes into it.
    bool isPlainArt(Element element) const {
        const auto isMark = [](auto a) { return std::string_view(a.name()).starts_with("data-"); };
        return std::ranges::none_of(withDescendants(element), [&](Element inner) {
            return inner.find_attribute(isMark) || symbolOf(inner);
        });
    }

    void walkChildren(Element group, const Place& place) {
        std::vector<Element> art;
        for (const Element child : drawnChildren(group)) {
            if (isPlainArt(child)) {
                art.push_back(child);
            } else {
                // Closes the run before the marked child is handled, so the nodes keep the
                // stacking order of the source. Two paths, a marked group and a rect give an Art
                // node for both paths, then whatever the group makes, then another Art node.
                addArt(std::exchange(art, {}), place);
                walkMarked(child, place);
            }
        }
        addArt(art, place);
    }

    void walkMarked(Element element, Place place) {
        // A light gets no node of its own; lightOver() finds it for the pictures beneath it.
        if (has(element, "data-light")) {
            return;
        }
        // A symbol is only defined where it stands. It shows up where a use places it.
        if (has(element, "data-symbol")) {
            defineSymbol(element, place);
            return;
        }
        // Leaves the surrounding clip: the element becomes a child of the other movie's root,
        // placed relative to the page.
        if (has(element, "data-movie")) {
            place.movie = &movieNamed(element.attribute("data-movie").value(), element);
            place.clip = &place.movie->file.root;
            place.clipToPage = {};
            place.standsOn = {};
        }
        // Must come before addNode(), which copies these frames into the new node.
        readFrames(element, place);

        const bool isCut = has(element, "data-picture") || has(element, "data-png");
        const bool isNode = isClip(element) || symbolOf(element) || has(element, "data-field") ||
                            has(element, "data-sound");
        if (isCut) {
            cut(element);
        }
        // Transform and density are taken in by makeClip() for a node and below for a plain group,
        // never by both. An element that is cut but is no node ends here, since its picture
        // already holds its contents.
        if (isNode && place.clip != nullptr) {
            addNode(element, place, isCut);
        } else if (!isCut) {
            place.groupToPage = place.groupToPage * read(element, "transform", parseTransform);
            place.density *= read(element, "data-density", parseNumber, "1");
            walkContents(element, place);
        }
    }

    void walkContents(Element element, const Place& place) {
        // A single shape, or a hotspot with all that is in it, is baked whole.
        if (isGroup(element) && !has(element, "data-hotspot")) {
            walkChildren(element, place);
        } else {
            addArt({element}, place);
        }
    }

    void readFrames(Element element, Place& place) const {
        for (const char* attribute : {"data-on", "data-look"}) {
            if (has(element, attribute) && place.clip != nullptr) {
                place.standsOn = read(element, attribute, [&](std::string_view text) {
                    // Frames may be given by the labels of the clip around the element, which is
                    // why makeClip() reads a clip's labels before it walks the contents.
                    return parseFrames(text, place.clip->labels);
                });
                // The clip grows to reach the last frame that something in it stands on.
                place.clip->length = std::max(place.clip->length, std::ranges::max(place.standsOn));
            }
        }
    }

    void addNode(Element element, const Place& place, bool isHolder) {
        MovieNode node = makeClip(element, place, isHolder);
        node.standsOn = place.standsOn;
        node.keys = read(element, "data-keys", parseKeys);
        if (!node.keys.empty()) {
            // The last key is taken for the latest, so the keys have to be in ascending order.
            place.clip->length = std::max(place.clip->length, node.keys.back().frame);
        }
        place.clip->children.push_back(std::move(node));
    }

    void defineSymbol(Element element, Place place) {
        const std::string name = element.attribute("data-symbol").value();
        claim("the symbol " + name, element);
        // Symbols belong to the source's own movie, even inside an element that is marked for
        // another one.
        place.movie = &ownMovie();
        MovieNode symbol = makeClip(element, place);
        // Where the symbol lies on its sheet has no meaning; each use brings a position of its
        // own.
        symbol.matrix = {};
        // claim() lets a source repeat a name, so a second definition within the same source is
        // caught here.
        if (!place.movie->file.symbols.emplace(name, std::move(symbol)).second) {
            sources_.fail(element, "the symbol " + name + " is defined twice");
        }
    }

    MovieNode makeClip(Element element, const Place& outer, bool isHolder = false) {
        MovieNode node = readProperties(element);
        Place inner = outer;
        // Points at a local that is moved into its parent when finished, so no Place made from
        // this one may be kept after the return.
        inner.clip = &node;
        inner.standsOn = {};
        inner.density *= read(element, "data-density", parseNumber, "1");
        // A holder stands for a picture that was cut out of the page, so its origin is that of the
        // page and its contents are not walked.
        inner.groupToPage = inner.clipToPage =
            isHolder ? Matrix{} : outer.groupToPage * read(element, "transform", parseTransform);
        // Folds the plain groups in between into the matrix. In a clip moved by 100, a group moved
        // by 20 with a child moved by 5 gives 120 + 5 - 100 = 25.
        node.matrix = outer.clipToPage.inverted().value() * inner.clipToPage;

        if (const Element symbol = symbolOf(element)) {
            node.kind = Kind::Instance;
            node.text = symbol.attribute("data-symbol").value();
            // SVG applies the x and y of a use inside its transform, hence the multiplication from
            // the right.
            node.matrix = node.matrix * Matrix::translation({read(element, "x", parseNumber, "0"),
                                                             read(element, "y", parseNumber, "0")});
            import(*outer.movie, sources_.sourceOf(symbol));
        } else if (has(element, "data-field")) {
            readField(element, node);
        } else if (has(element, "data-sound")) {
            node.kind = Kind::Sound;
            node.text = element.attribute("data-sound").value();
        } else if (!isHolder) {
            walkContents(element, inner);
        }

        // Comes last so that it overrides the position found above, whichever way that came about.
        // Scale and rotation stay.
        if (has(element, "data-at")) {
            const Point start = read(element, "data-at", parsePoint);
            node.matrix.tx = start.x;
            node.matrix.ty = start.y;
        }
        return node;
    }

    MovieNode readProperties(Element element) const {
        MovieNode node;
        node.kind = has(element, "data-button") ? Kind::Button : Kind::Clip;
        node.name = element.attribute("data-name").value();
        node.className = element.attribute("data-class").value();
        // The art's copy loses this opacity in the drawing, so it takes effect once.
        node.alpha = read(element, "opacity", parseNumber, "1");
        node.hidden = has(element, "data-hidden");
        node.takesTaps = !has(element, "data-no-taps");
        // data-no-taps turns off the clip and its children, data-whole only the children.
        node.childrenTakeTaps = node.takesTaps && !has(element, "data-whole");
        node.plays = has(element, "data-plays");
        node.length = read(element, "data-length", parseFrame, "1");
        // A button's labels are fixed, and data-labels on it is not read.
        node.labels =
            node.kind == Kind::Button ? BUTTON_LOOKS : read(element, "data-labels", parseLabels);
        // A label beyond data-length makes the clip longer: length 10 with a label on frame 12
        // gives 12.
        for (const auto& [label, frame] : node.labels) {
            node.length = std::max(node.length, frame);
        }
        return node;
    }

    void readField(Element element, MovieNode& node) const {
        node.kind = Kind::Field;
        node.box = read(element, "data-field", parseRect);
        // pugixml's text() takes text directly inside the element and does not look into nested
        // ones such as tspan.
        node.text = element.text().get();
        const std::string_view anchor = element.attribute("text-anchor").value();
        node.style = {
            .font = element.attribute("font-family").as_string(node.style.font.c_str()),
            .size = read(element, "font-size", parseNumber),
            .weight = int(read(element, "font-weight", parseNumber, "400")),
            .colour = read(element, "fill", parseColour),
            .align = anchor == "middle" ? Align::Centre
                     : anchor == "end"  ? Align::Right
                                        : Align::Left,
            .letterSpacing = read(element, "letter-spacing", parseNumber, "0"),
        };
    }

    void addArt(const std::vector<Element>& art, const Place& place) {
        if (art.empty() || place.clip == nullptr) {
            return;
        }
        // Looking at the first is enough: walkContents() passes a hotspot alone, and the runs of
        // walkChildren() carry no marks.
        const bool isHotspot = has(art.front(), "data-hotspot");
        const Matrix& toPage = place.clipToPage;
        const Matrix pageToCanvas = toPage.inverted().value();
        // The whole page as the clip sees it, whatever part of it the art covers.
        const Rect canvas = pageToCanvas.map(source_.page);
        const double density = place.density / PICTURE_SCALE;
        // The hypotenuses are the clip's scale along its two axes, which makes up for the shrunken
        // canvas. With a page of 800 by 600 and a clip scaled by 2, the canvas is 400 by 300 and
        // the pixels are 800 by 600 times the density.
        const Rect pixels{0, 0, canvas.width * std::hypot(toPage.a, toPage.b) * density,
                          canvas.height * std::hypot(toPage.c, toPage.d) * density};

        MovieNode& node = place.clip->children.emplace_back();
        node.kind = Kind::Art;
        node.standsOn = place.standsOn;
        node.picture = place.movie->add({
            .drawing = {sources_, art, isHotspot ? Drawing::Kind::Hotspot : Drawing::Kind::Art},
            .light = isHotspot ? nullptr : lightOver(art.back()),
            .format = isHotspot ? Recipe::Format::OutlineOnly : Recipe::Format::Webp,
            .canvas = canvas,
            .pixels = pixels.rounded(),
            .pageToCanvas = pageToCanvas,
        });
    }

    /// Makes a picture of a whole area of the page: a child of the picture movie, or a PNG file.
    void cut(Element element) {
        const bool isRoot = element == source_.root();
        // The root is the page itself and has no group around it to be copied into, so its
        // children are taken instead.
        std::vector<Element> art = isRoot ? drawnChildren(element) : std::vector{element};
        // The lights are laid on through the recipe; left in the art they would count twice.
        std::erase_if(art, [](Element child) { return has(child, "data-light"); });
        if (art.empty()) {
            sources_.fail(element, "there is nothing to make a picture of");
        }
        const Rect area =
            has(element, "data-area") ? read(element, "data-area", parseRect) : source_.page;
        const double scale =
            has(element, "data-scale") ? read(element, "data-scale", parseNumber) : PICTURE_SCALE;
        // A scale counts page units per unit of the result: 900 wide at scale 3 gives 300. In a
        // movie data-scale alters only the canvas, while the pixels follow PICTURE_SCALE; for a
        // PNG it sets both.
        const auto sizeAt = [&](double drawnScale) {
            return Rect{0, 0, area.width / drawnScale, area.height / drawnScale};
        };
        const bool isPng = has(element, "data-png");
        Recipe recipe{
            .drawing = {sources_, art, Drawing::Kind::Art},
            .light = lightOver(art.back()),
            .format = isPng ? Recipe::Format::Png : Recipe::Format::Webp,
            .canvas = sizeAt(scale),
            .pixels = sizeAt(isPng ? scale : PICTURE_SCALE).rounded(),
            .pageToCanvas = Matrix::fitting(area, sizeAt(scale)),
        };
        if (isPng) {
            const std::string name = element.attribute("data-png").value();
            claim("the picture " + name, element);
            plan_.pngs.insert_or_assign(name, std::move(recipe));
        } else {
            addToPictureMovie(element, std::move(recipe));
        }
    }

    void addToPictureMovie(Element element, Recipe recipe) {
        const auto numbered = [](Element other) { return has(other, "data-picture"); };
        // Counted over the whole source, so that every slot exists from the first picture on and
        // the numbers may come in any order.
        const auto count = std::ranges::count_if(withDescendants(source_.root()), numbered);
        const double number = read(element, "data-picture", parseNumber);
        if (!has(source_.root(), "data-pictures")) {
            sources_.fail(element, "the root names no picture movie in data-pictures");
        }
        PlannedMovie& movie =
            movieNamed(source_.root().attribute("data-pictures").value(), element);
        auto& children = movie.file.root.children;
        children.resize(std::size_t(count));
        // The range is tested before the slot is looked at. Of three pictures, number 3 is out of
        // range, and a second number 1 finds its slot already a Bitmap. What passes therefore
        // fills each slot once.
        if (number < 0 || number >= double(count) ||
            children[std::size_t(number)].kind == Kind::Bitmap) {
            sources_.fail(element,
                          fmt::format("the {} pictures must be numbered 0 to {}, once each", count,
                                      count - 1));
        }
        MovieNode& node = children[std::size_t(number)];
        node.kind = Kind::Bitmap;
        // Has to be read before the recipe is moved away on the next line.
        node.box = recipe.canvas;
        node.picture = movie.add(std::move(recipe));
    }

    std::shared_ptr<Light> lightOver(Element art) {
        std::vector<Element> above;
        for (const Element light : lights_) {
            for (Element group = art.parent(); group; group = group.parent()) {
                // A light covers what comes before it within its own parent, at any depth. Offsets
                // in the parsed text give the document order. A light inside a neighbouring group
                // does not count, because that group is no ancestor of the art.
                if (group == light.parent() && light.offset_debug() > art.offset_debug()) {
                    above.push_back(light);
                }
            }
        }
        if (above.empty()) {
            return nullptr;
        }
        // Art beneath the same lights shares one Light, so its samples are rendered once for all
        // those pictures.
        auto& light = madeLights_[above];
        if (!light) {
            light = std::make_shared<Light>(Drawing(sources_, above, Drawing::Kind::Light),
                                            source_.page);
        }
        return light;
    }

    Plan& plan_;
    Sources& sources_;
    const Source& source_;
    std::vector<Element> lights_;
    std::map<std::vector<Element>, std::shared_ptr<Light>> madeLights_;
};

} // namespace

// Both lists grow together, so the index returned is valid for the recipe and for the picture that
// it will fill.
std::size_t PlannedMovie::add(Recipe recipe) {
    recipes.push_back(std::move(recipe));
    file.pictures.emplace_back();
    return recipes.size() - 1;
}

// The walk itself is dropped afterwards, but the claims keep elements of this source, so its
// document has to stay open while others are added.
void Plan::add(Sources& sources, const Source& source) {
    SourceWalk(*this, sources, source).walk();
}

} // namespace larkmoor::bake
