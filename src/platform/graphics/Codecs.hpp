#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/graphics/Surface.hpp"

#include <string>
#include <string_view>

/// Picture files to pixels and back. The decoders throw FileError.
namespace larkmoor {

/// A PNG can be cut from a larger page and say where it lies on it, in pixels, in the chunks
/// vpAg (the page's size) and oFFs (its place). One that does not fills its page.
struct PngPage {
    Rect page;
    Rect placed;
};

Surface decodePng(std::string_view file);
std::string encodePng(const Surface& surface, const PngPage* cutFrom = nullptr);
/// Reads the header and checks every chunk's checksum and the end without decoding the pixels.
PngPage pageOfPng(std::string_view file);

/// A PNG or a WebP, by its first bytes.
Surface decodePicture(std::string_view file);

Surface decodeWebp(std::string_view file);
/// In bytes, from the file's header alone.
std::size_t decodedSizeOfWebp(std::string_view file);
/// Lossy in the colours, exact in the alpha.
std::string encodeWebp(const Surface& surface);

} // namespace larkmoor
