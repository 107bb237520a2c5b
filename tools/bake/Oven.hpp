#pragma once

#include <filesystem>

namespace larkmoor::bake {

struct BakeReport {
    int pictures = 0;
    int drawn = 0; ///< the rest were found in the cache
};

/// Turns every source of `art` into files of `assets`, on all cores. Pictures made before are taken
/// from `cache`. Throws BakeError.
BakeReport bakeFolder(const std::filesystem::path& art, const std::filesystem::path& assets,
                      const std::filesystem::path& cache);

} // namespace larkmoor::bake
