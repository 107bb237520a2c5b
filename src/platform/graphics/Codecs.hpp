#pragma once

#include "platform/graphics/Surface.hpp"

#include <string>
#include <string_view>

/// Picture files to pixels and back. The decoders throw FileError.
namespace larkmoor {

Surface decodePng(std::string_view file);
std::string encodePng(const Surface& surface);

Surface decodeWebp(std::string_view file);
/// In bytes, from the file's header alone.
std::size_t decodedSizeOfWebp(std::string_view file);
/// Lossy in the colours, exact in the alpha.
std::string encodeWebp(const Surface& surface);

} // namespace larkmoor
