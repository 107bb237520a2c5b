#include "platform/assets/AssetFolder.hpp"

#include "platform/core/Log.hpp"

namespace larkmoor {

std::filesystem::path AssetFolder::resolve(std::string_view path) const {
    constexpr std::string_view INSIDE = "/GameAssets/";
    const std::string fromRoot =
        std::filesystem::path("/bin/" + std::string(path)).lexically_normal().string();
    if (!fromRoot.starts_with(INSIDE) || path.starts_with('/') ||
        path.find('\0') != std::string_view::npos) {
        throw FileError("it is not in the asset folder");
    }
    return folder_ / fromRoot.substr(INSIDE.size());
}

void logLoadFailure(std::string_view path, const FileError& error) {
    logLine("Cannot load {}: {}", path, error.what());
}

} // namespace larkmoor
