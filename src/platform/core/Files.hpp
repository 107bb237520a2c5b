#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace larkmoor {

/// A file could not be read, written or understood. The text gives the reason; whoever catches it
/// knows the file and names it.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws FileError, also for a file of more than `mostBytes`, which it does not read.
std::string readFile(const std::filesystem::path& file,
                     std::uintmax_t mostBytes = std::numeric_limits<std::uintmax_t>::max());

/// Replaces the file in one step, so that a kill or a power cut leaves the old contents or the new,
/// and once it returns the new, its folder synced too. Makes its folder if need be. Throws
/// FileError, and then the old file is whole.
void replaceFile(const std::filesystem::path& file, std::string_view contents);

/// Tells contents apart; no defence against someone who wants two to match.
std::uint64_t checksum(std::string_view bytes);

/// GameAssets/ beside the folder of the running program.
std::filesystem::path defaultAssetFolder();

} // namespace larkmoor
