#include "platform/assets/Movie.hpp"

#include "platform/graphics/Codecs.hpp"

namespace larkmoor {

Movie::Movie(MovieFile contents, const std::string& path) : file(std::move(contents)) {
    // Art that is used many times, like the tile behind every icon, is decoded once.
    std::map<std::string_view, std::shared_ptr<const Pixels>> known;
    for (BakedPicture& baked : file.pictures) {
        if (baked.encoded.empty()) {
            pictures.emplace_back();
            continue;
        }
        const auto encoded = std::make_shared<const std::string>(std::move(baked.encoded));
        auto& pixels = known[*encoded];
        if (!pixels) {
            pixels = std::make_shared<Pixels>(encoded, path, decodedSizeOfWebp(*encoded));
        }
        pictures.push_back(std::make_shared<Picture>(pixels, baked.bounds, baked.opaque));
    }
}

} // namespace larkmoor
