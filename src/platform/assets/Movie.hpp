#pragma once

#include "platform/assets/MovieFile.hpp"
#include "platform/graphics/Picture.hpp"

namespace larkmoor {

/// A movie file in memory, ready to have clips built from it.
struct Movie {
    Movie(MovieFile contents, const std::string& path);

    MovieFile file;
    /// One for each of the file's, whose bytes they have taken over; null for a hotspot.
    std::vector<std::shared_ptr<const Picture>> pictures;
};

} // namespace larkmoor
