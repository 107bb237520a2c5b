#pragma once

#include "platform/core/Files.hpp"

namespace larkmoor {

/// How the game's paths begin: the asset folder as seen from the program's own.
constexpr std::string_view ASSETS = "../GameAssets/";

class AssetFolder {
public:
    explicit AssetFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The file that a path of the game names. Steps up stop at the application's root, the
    /// folder above the assets. Throws FileError for a path that ends outside them.
    std::filesystem::path resolve(std::string_view path) const;

    /// Throws FileError.
    std::string read(std::string_view path) const { return readFile(resolve(path)); }

private:
    std::filesystem::path folder_;
};

void logLoadFailure(std::string_view path, const FileError& error);

} // namespace larkmoor
