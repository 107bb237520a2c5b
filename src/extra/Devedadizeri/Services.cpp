/*
 * Loads and plays the demo's sounds through the run's sound board. SoundPlayer checks a file's
 * name, completes its path and loads it into the caller's Sound, which remembers the path for
 * play().
 */
#include "extra/Devedadizeri/Services.hpp"

#include "platform/Run.hpp"
#include "platform/assets/AssetFolder.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/SoundBoard.hpp"

#include <filesystem>

namespace larkmoor::Devedadizeri {

namespace {

constexpr std::string_view SOUND_FOLDER = "Nookhaven/Sounds/";

/// Such as "../../sounds/achievement.mp3", which the asset folder would still give.
bool leadsOutOfTheFolder(const std::string& name) {
    // Worked out on the text alone, without touching the disk: "../../sounds/achievement.mp3"
    // becomes "/sounds/achievement.mp3", which lacks the folder's prefix.
    const std::string inside =
        std::filesystem::path("/" + std::string(SOUND_FOLDER) + name).lexically_normal().string();
    // The last test catches names such as ".", which lead to the folder itself and no file.
    return name.empty() || name.starts_with('/') || name.find('\0') != std::string::npos ||
           !inside.starts_with("/" + std::string(SOUND_FOLDER)) ||
           inside.size() == SOUND_FOLDER.size() + 1;
}

} // namespace

void Sound::load(std::string path) {
    path_ = std::move(path);
    run().sounds().load(path_);
}

void Sound::play() const {
    // The path is empty until the first load().
    if (!path_.empty()) {
        run().sounds().play(path_, 1);
    }
}

void SoundPlayer::playSound(Sound& _sound2PLay, const std::string& soundUrl,
                            Callback callBack) const {
    if (leadsOutOfTheFolder(soundUrl)) {
        logLine("Nookhaven has no sound {}", soundUrl);
    } else {
        _sound2PLay.load(assetPath(SOUND_FOLDER).append(soundUrl));
        if (!callBack) {
            _sound2PLay.play();
        }
    }
    callBack();
}

} // namespace larkmoor::Devedadizeri
