#pragma once

#include "platform/core/Files.hpp"

namespace larkmoor {

/// The game's path for a file of the asset folder, which is as seen from the program's own folder.
inline std::string assetPath(std::string_view file) {
    return std::string("../GameAssets/").append(file);
}

class AssetFolder {
public:
    explicit AssetFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The file that a path of the game names. Steps up stop at the application's root, the
    /// folder above the assets. Throws FileError for a path that ends outside them, or that a link
    /// leads out of the asset folder.
    std::filesystem::path resolve(std::string_view path) const;

    /// Throws FileError.
    std::string read(std::string_view path) const { return readFile(resolve(path)); }

private:
    std::filesystem::path folder_;
};

void logLoadFailure(std::string_view path, const FileError& error);

} // namespace larkmoor
