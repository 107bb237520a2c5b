#pragma once

#include "adventure/Sounds.hpp"
#include "platform/Run.hpp"
#include "platform/display/Clip.hpp"

namespace larkmoor {

/// The sound panel of the options window, and the player of the theme and the effects. Each start
/// of a section brings a new one, with both switches on.
class GameAudio : public Clip, public SingleInstance<GameAudio> {
public:
    GameAudio();

    void reproduceSound(SoundEffect which) const;
    /// Starts the theme, which plays twice through.
    void audioON();
    /// Stops every sound that is playing, effects too.
    void audioOFF();

private:
    void inseritoInStage();
    void onTap(Event& tap);
    void showSwitch(std::string_view switchName, bool on);

    bool musicOn_ = true;
    bool effectsOn_ = true;
};

} // namespace larkmoor
