#pragma once

#include "bake/Sources.hpp"
#include "platform/graphics/Surface.hpp"

#include <optional>
#include <ostream>

/// What the baker does for an artist at work.
namespace larkmoor::bake {

struct PreviewOptions {
    std::vector<std::string> show{}; ///< ids or instance names
    std::vector<std::string> hide{};
    bool hotspots = false;
    std::optional<Rect> area{};
    int width = 1600;
};

/// Draws a source in one piece, as the editor would.
Surface preview(const std::filesystem::path& art, const std::filesystem::path& file,
                const PreviewOptions& options);

/// Prints the tree of clips that a source makes.
void describe(const std::filesystem::path& art, const std::filesystem::path& file,
              std::ostream& out);

} // namespace larkmoor::bake
