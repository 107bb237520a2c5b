#include "platform/services/SoundBoard.hpp"

#include "platform/assets/AssetFolder.hpp"

#include <array>

namespace larkmoor {

namespace {

unsigned byteAt(std::string_view bytes, std::size_t index) {
    return static_cast<unsigned char>(bytes[index]);
}

/// The length of the tag or the MPEG-1 layer III frame that `rest` begins with; 0 if it is neither.
std::size_t lengthOfNextBlock(std::string_view rest) {
    constexpr std::array<unsigned, 16> KILOBITS{0,   32,  40,  48,  56,  64,  80,  96,
                                                112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array<unsigned, 4> SAMPLE_RATES{44100, 48000, 32000, 0};
    if (rest.size() < 10) {
        return 0;
    }
    if (rest.starts_with("ID3")) {
        return 10 + (byteAt(rest, 6) << 21 | byteAt(rest, 7) << 14 | byteAt(rest, 8) << 7 |
                     byteAt(rest, 9));
    }
    if (rest.starts_with("TAG")) {
        return 128;
    }
    const unsigned kilobits = KILOBITS[byteAt(rest, 2) >> 4];
    const unsigned sampleRate = SAMPLE_RATES[byteAt(rest, 2) >> 2 & 3];
    const bool isFrame = byteAt(rest, 0) == 0xff && (byteAt(rest, 1) & 0xfe) == 0xfa &&
                         kilobits != 0 && sampleRate != 0;
    return isFrame ? 144'000 * kilobits / sampleRate + (byteAt(rest, 2) >> 1 & 1) : 0;
}

/// A decoder plays what it can of a damaged file and says nothing, so the file is walked first.
void checkMp3(std::string_view rest) {
    do {
        const std::size_t length = lengthOfNextBlock(rest);
        if (length == 0 || length > rest.size()) {
            throw FileError("not a whole mp3 file");
        }
        rest.remove_prefix(length);
    } while (!rest.empty());
}

} // namespace

bool SoundBoard::load(const std::string& path) {
    const auto [entry, isNew] = files_.try_emplace(path);
    if (isNew) {
        try {
            std::string mp3 = assets_.read(path);
            checkMp3(mp3);
            entry->second = SoundFile{path, std::move(mp3)};
        } catch (const FileError& error) {
            logLoadFailure(path, error);
        }
    }
    return entry->second.has_value();
}

std::optional<int> SoundBoard::play(const std::string& path, int times) {
    return load(path) ? std::optional(output_.play(*files_.at(path), times)) : std::nullopt;
}

} // namespace larkmoor
