/*
 * Checks the nodes of decoded movies and turns them into display objects. addMovies() runs a
 * Survey against a copy of the symbol table and puts the copy in place once nothing has thrown, so
 * that build() can rely on every class and symbol being there. For a node that places a symbol,
 * build() comes back to itself through makeByName(). Each Symbol shares ownership of its movie,
 * because its node pointer leads into that movie.
 */
#include "platform/assets/Library.hpp"

#include "platform/assets/AssetFolder.hpp"
#include "platform/assets/Movie.hpp"
#include "platform/display/Art.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/TextField.hpp"
#include "platform/graphics/PictureCache.hpp"
#include "platform/services/SoundBoard.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace larkmoor {

namespace {

using Kind = MovieNode::Kind;

/// Smaller pictures are decoded in no time when they first show, and many never do.
constexpr std::size_t WORTH_DECODING_AHEAD = 1 << 20;

std::shared_ptr<const Picture> pictureOf(const Movie& movie, const MovieNode& node) {
    const auto& picture = movie.pictures[node.picture];
    // The slot may be empty, and null is then passed on. A picture of exactly 1,048,576 decoded
    // bytes is already prefetched.
    if (picture && picture->pixels()->decodedBytes >= WORTH_DECODING_AHEAD) {
        run().pictures().prefetch(picture->pixels());
    }
    return picture;
}

/// How deep the clips lie that a node makes, itself included, and how many parts they have.
struct Extent {
    int nesting = 1;
    std::size_t parts = 1;
};

std::shared_ptr<DisplayObject> buildSoundCue(const std::string& file) {
    auto cue = std::make_shared<DisplayObject>();
    // The callback captures the file name and not the shared pointer, with which the cue would
    // keep itself alive.
    cue->whenJoined({cue.get(), [file] { run().sounds().play(assetPath(file)); }});
    return cue;
}

} // namespace

/// Follows the nodes of movies into the symbols that they place, as building them would.
struct Library::Survey {
    const Library& library;
    const Symbols& symbols;
    /// Those followed so far; none for one that is being followed.
    std::map<std::string, std::optional<Extent>> extents{};

    /// Of a node that would lie so deep.
    Extent of(const MovieNode& node, int depth) {
        // Checked on the way down, so that it bounds the survey's own recursion too.
        if (depth > MAX_NESTING) {
            throw nestedTooDeep();
        }
        if (!node.className.empty() && !library.classes_.contains(node.className)) {
            throw FileError("the game has no class " + node.className);
        }
        // The symbol's object takes the place of the instance, which therefore adds neither a
        // level nor a part, and the depth stays the same.
        if (node.kind == Kind::Instance) {
            return ofSymbol(node.text, depth);
        }
        Extent extent;
        for (const MovieNode& child : node.children) {
            const Extent inner = of(child, depth + 1);
            // A clip with two childless children has nesting 2 and 3 parts. As the single child of
            // another clip, it makes that one nesting 3 and 4 parts.
            extent.nesting = std::max(extent.nesting, inner.nesting + 1);
            extent.parts += inner.parts;
            // Tested after each child: both terms of the sum are within MAX_PARTS, so it cannot
            // pass twice that before the survey stops.
            if (extent.parts > MAX_PARTS) {
                throw FileError(fmt::format("it makes more than {} parts", MAX_PARTS));
            }
        }
        return extent;
    }

    Extent ofSymbol(const std::string& name, int depth) {
        const auto symbol = symbols.find(name);
        if (symbol == symbols.end()) {
            throw FileError("no movie has the symbol " + name);
        }
        if (const auto known = extents.find(name); known != extents.end()) {
            if (!known->second) {
                throw FileError("the symbol " + name + " contains itself");
            }
            // A known extent was checked for the depth at which it was first met, so a new place
            // needs its own check. The nesting counts the symbol itself: placed at depth 4 with
            // nesting 3, it reaches depth 4 - 1 + 3 = 6.
            if (depth - 1 + known->second->nesting > MAX_NESTING) {
                throw nestedTooDeep();
            }
            return *known->second;
        }
        // The empty entry marks the symbol as being followed, so that a way back to it is found
        // above instead of recursing. The extent then replaces it, and later placements of the
        // symbol need not walk its nodes again.
        extents[name] = std::nullopt;
        const Extent extent = of(*symbol->second.node, depth);
        extents[name] = extent;
        return extent;
    }
};

void Library::addMovies(const std::vector<std::shared_ptr<const Movie>>& movies) {
    Symbols symbols = symbols_;
    for (const auto& movie : movies) {
        for (const auto& [name, node] : movie->file.symbols) {
            symbols.emplace(name, Symbol{movie, &node});
        }
    }
    // Begins when the symbols of the whole batch are in, so that its movies can place each other's
    // in any order.
    Survey survey{*this, symbols};
    for (const auto& movie : movies) {
        survey.of(movie->file.root, 1);
        for (const auto& [name, node] : movie->file.symbols) {
            // Symbols that no root places are surveyed as well, because makeByName() may be asked
            // for them later. Each starts at depth 1, as it can be made on its own.
            survey.of(node, 1);
        }
    }
    symbols_ = std::move(symbols);
}

std::shared_ptr<DisplayObject> Library::makeByName(const std::string& name) const {
    if (const auto symbol = symbols_.find(name); symbol != symbols_.end()) {
        return build(symbol->second.movie, *symbol->second.node);
    }
    return classes_.contains(name) ? classes_.at(name)() : nullptr;
}

std::shared_ptr<DisplayObject> Library::build(const std::shared_ptr<const Movie>& movie,
                                              const MovieNode& node) const {
    auto object = buildBody(movie, node);
    // The editor's settings add to those of the symbol and of the class's constructor.
    if (!node.name.empty()) {
        object->name = node.name;
    }
    object->setMatrix(node.matrix * object->matrix());
    // An instance can dim, hide or close off its symbol further, but not undo what the symbol
    // sets. From an alpha of 1, a symbol at 0.5 placed by an instance at 0.5 ends at 0.25.
    object->alpha *= node.alpha;
    object->visible &= !node.hidden;
    object->takesTaps &= node.takesTaps;
    if (auto* container = dynamic_cast<Container*>(object.get())) {
        container->childrenTakeTaps &= node.childrenTakeTaps;
    }
    return object;
}

std::shared_ptr<DisplayObject> Library::buildBody(const std::shared_ptr<const Movie>& movie,
                                                  const MovieNode& node) const {
    switch (node.kind) {
    case Kind::Button:
        return buildButton(movie, node);
    case Kind::Instance:
        // The symbol's own settings are applied on this way, before those of the instance. The
        // survey has made sure that the symbol exists.
        return makeByName(node.text);
    case Kind::Art: {
        const BakedPicture& baked = movie->file.pictures[node.picture];
        // The outline pointer shares ownership of the whole movie, so the outline inside it stays
        // valid for as long as that pointer is held.
        return std::make_shared<Art>(pictureOf(*movie, node),
                                     std::shared_ptr<const Outline>(movie, &baked.outline),
                                     baked.bounds);
    }
    case Kind::Bitmap:
        return std::make_shared<Bitmap>(
            std::make_shared<BitmapData>(node.box, pictureOf(*movie, node), BitmapData::COARSE));
    case Kind::Field: {
        auto field = std::make_shared<TextField>(node.style, node.box);
        field->setText(node.text);
        return field;
    }
    case Kind::Sound:
        return buildSoundCue(node.text);
    case Kind::Clip:
        break;
    }
    // at() finds the class, since addMovies() refuses a movie that names an unknown one.
    auto clip = node.className.empty() ? std::make_shared<Clip>() : classes_.at(node.className)();
    clip->setTimeline(movie, node);
    return clip;
}

std::shared_ptr<DisplayObject> Library::buildButton(const std::shared_ptr<const Movie>& movie,
                                                    const MovieNode& node) const {
    auto button = std::make_shared<Button>();
    for (const MovieNode& part : node.children) {
        std::vector<Look> looks;
        // The movie's numbers become Look values unchanged, so the values of that enum have to
        // agree with the movie files.
        std::ranges::transform(part.standsOn, std::back_inserter(looks),
                               [](int look) { return Look(look); });
        button->addLook(build(movie, part),
                        looks.empty() ? std::vector{Look::Up, Look::Over, Look::Down} : looks);
    }
    return button;
}

} // namespace larkmoor
