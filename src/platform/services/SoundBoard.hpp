#pragma once

#include "platform/services/Services.hpp"

#include <map>
#include <optional>

namespace larkmoor {

class AssetFolder;

/// Plays mp3 files by a path of the game. Each is read on first use and kept. One that is missing
/// or damaged is logged once, and stays silent.
class SoundBoard {
public:
    SoundBoard(const AssetFolder& assets, SoundOutput& output) : assets_(assets), output_(output) {}

    /// Whether it can be played.
    bool load(const std::string& path);
    /// Gives a number to stop it by, or none if it cannot be played.
    std::optional<int> play(const std::string& path, int times = 1);

    void stop(int playback) { output_.stop(playback); }
    void stopAll() { output_.stopAll(); }
    void setMasterVolume(double volume) { output_.setMasterVolume(volume); }

private:
    const AssetFolder& assets_;
    SoundOutput& output_;
    std::map<std::string, std::optional<SoundFile>> files_;
};

} // namespace larkmoor
