#include "platform/assets/AssetFolder.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>

namespace larkmoor {

namespace {

/// The path with its links followed, as far as it exists.
std::filesystem::path realPath(const std::filesystem::path& path) {
    std::error_code failure;
    auto real = std::filesystem::weakly_canonical(path, failure);
    if (failure) {
        throw FileError(failure.message());
    }
    return real;
}

} // namespace

std::filesystem::path AssetFolder::resolve(std::string_view path) const {
    constexpr std::string_view INSIDE = "/GameAssets/";
    const std::string fromRoot =
        std::filesystem::path("/bin/" + std::string(path)).lexically_normal().string();
    if (!fromRoot.starts_with(INSIDE) || path.starts_with('/') ||
        path.find('\0') != std::string_view::npos) {
        throw FileError("it is not in the asset folder");
    }
    // A link may lead elsewhere within the folder, but no further.
    std::filesystem::path file = folder_ / fromRoot.substr(INSIDE.size());
    const auto folder = realPath(folder_);
    if (std::ranges::mismatch(folder, realPath(file)).in1 != folder.end()) {
        throw FileError("it leads out of the asset folder");
    }
    return file;
}

void logLoadFailure(std::string_view path, const FileError& error) {
    logLine("Cannot load {}: {}", path, error.what());
}

} // namespace larkmoor
