#pragma once

#include "platform/Run.hpp"
#include "platform/display/Clip.hpp"

#include <map>
#include <stdexcept>

namespace larkmoor {

/// What can be made by name: the classes compiled into the game, and the symbols of the movies
/// loaded so far. A name keeps its first definition.
class Library {
public:
    template <std::derived_from<Clip> T>
    void addClass(const std::string& name) {
        classes_.emplace(name, []() -> std::shared_ptr<Clip> { return std::make_shared<T>(); });
    }

    /// Takes over the symbols of movies that belong together. Throws FileError, and takes none,
    /// if they name a class or a symbol that nobody has, if a symbol contains itself, or if they
    /// would make clips deeper than MAX_NESTING or more than MAX_PARTS parts from one node.
    void addMovies(const std::vector<std::shared_ptr<const Movie>>& movies);

    /// The symbol of that name with its art, or else a bare object of the class of that name.
    /// Null if there is neither, or if it is not a T.
    template <class T = Clip>
    std::shared_ptr<T> make(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(makeByName(name));
    }

    std::shared_ptr<DisplayObject> build(const std::shared_ptr<const Movie>& movie,
                                         const MovieNode& node) const;

private:
    struct Symbol {
        std::shared_ptr<const Movie> movie;
        const MovieNode* node;
    };
    using Symbols = std::map<std::string, Symbol>;

    struct Survey;

    std::shared_ptr<DisplayObject> makeByName(const std::string& name) const;
    std::shared_ptr<DisplayObject> buildBody(const std::shared_ptr<const Movie>& movie,
                                             const MovieNode& node) const;
    std::shared_ptr<DisplayObject> buildButton(const std::shared_ptr<const Movie>& movie,
                                               const MovieNode& node) const;

    std::map<std::string, std::shared_ptr<Clip> (*)()> classes_;
    Symbols symbols_;
};

/// Makes a symbol that a loaded movie is bound to have defined. Throws if none has.
template <class T = Clip>
std::shared_ptr<T> makeSymbol(const std::string& name) {
    auto made = run().library().make<T>(name);
    if (!made) {
        throw std::logic_error("no movie has brought the symbol " + name);
    }
    return made;
}

} // namespace larkmoor
