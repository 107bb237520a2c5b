/*
 * Plays the theme and the effects through the run's sound board and keeps the frames of the two
 * switches in step with their flags. Joining the stage records the panel as the instance and
 * starts the theme; playSound() does nothing while there is no instance. The theme's playback
 * number is kept in the run's state and not in the panel, so that a later panel can stop a theme
 * which an earlier one started.
 */
#include "adventure/GameAudio.hpp"

#include "adventure/Game.hpp"
#include "platform/assets/AssetFolder.hpp"
#include "platform/services/SoundBoard.hpp"

namespace larkmoor {

namespace {

constexpr std::string_view MUSIC_SWITCH = "_mainTheme";
constexpr std::string_view EFFECTS_SWITCH = "_soundsAudio";

/// The end scene leaves the theme playing after its panel has gone.
struct Theme {
    std::optional<int> playback;
};

std::string pathOf(std::string_view file) {
    return assetPath("sounds/").append(file).append(".mp3");
}

} // namespace

void playSound(SoundEffect effect) {
    if (const GameAudio* audio = GameAudio::getInstance()) {
        audio->reproduceSound(effect);
    }
}

GameAudio::GameAudio() {
    whenJoined({this, &GameAudio::inseritoInStage});
}

void GameAudio::inseritoInStage() {
    recordInstance();
    listen(events::TAP, {this, &GameAudio::onTap});
    audioON();
}

void GameAudio::reproduceSound(SoundEffect which) const {
    if (effectsOn_) {
        run().sounds().play(pathOf(which.file));
    }
}

void GameAudio::audioON() {
    std::optional<int>& playback = run().state<Theme>().playback;
    // Without this stop, a theme left over from an earlier panel would play on beneath the new
    // one.
    if (playback) {
        run().sounds().stop(*playback);
    }
    playback = run().sounds().play(pathOf("Somber"), 2);
    showSwitch(MUSIC_SWITCH, musicOn_ = true);
}

void GameAudio::audioOFF() {
    run().sounds().stopAll();
    // effectsOn_ stays as it is, so effects that start after this are still heard.
    showSwitch(MUSIC_SWITCH, musicOn_ = false);
}

void GameAudio::onTap(Event& tap) {
    tap.stop();
    const std::string& tapped = tap.target->name;
    if (tapped == MUSIC_SWITCH) {
        musicOn_ ? audioOFF() : audioON();
    } else if (tapped == EFFECTS_SWITCH) {
        showSwitch(EFFECTS_SWITCH, effectsOn_ = !effectsOn_);
    } else if (tapped == "_infoIcon") {
        Game::getInstance()->showWalkThrough();
    }
}

void GameAudio::showSwitch(std::string_view switchName, bool on) {
    child(switchName).goToFrame(on ? 1 : 2);
}

} // namespace larkmoor
