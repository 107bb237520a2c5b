#pragma once

#include "bake/Recipe.hpp"

namespace larkmoor::bake {

/// A movie whose pictures are still to be drawn.
struct PlannedMovie {
    MovieFile file;
    std::vector<Recipe> recipes; ///< one for each of the file's pictures

    /// Returns the number by which a node refers to the picture.
    std::size_t add(Recipe recipe);
};

/// What the sources ask for, by path within the asset folder, without the extension.
struct Plan {
    std::map<std::string, PlannedMovie> movies;
    std::map<std::string, Recipe> pngs;

    /// Adds what one source makes. Throws BakeError.
    void add(Sources& sources, const Source& source);

    /// Which element claimed each file and symbol name.
    std::map<std::string, Element> claims;
};

} // namespace larkmoor::bake
