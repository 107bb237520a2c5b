/*
 * Names the episode's music, effects and voices as compile-time constants, so that its steps pass
 * a cue and not a bare string. Each text matches its constant's name letter for letter, odd
 * spellings and capitals included.
 */
#pragma once

#include "episodes/GameAudio.hpp"

namespace larkmoor::episodes::cellarwick::Cue {

// Music.
constexpr SoundCue introDrums{"introDrums"};
constexpr SoundCue ghostReverieTheme{"ghostReverieTheme"};
constexpr SoundCue inGameMusic{"inGameMusic"};

// Effects and voices.
constexpr SoundCue openLock{"openLock"};
constexpr SoundCue doorSquaek{"doorSquaek"};
constexpr SoundCue footsteps{"footsteps"};
constexpr SoundCue youFool{"youFool"};
constexpr SoundCue iDidNotDoIt{"iDidNotDoIt"};
constexpr SoundCue SnakeHiss{"SnakeHiss"};
constexpr SoundCue stoneFloor{"stoneFloor"};
constexpr SoundCue releaseFromChains{"releaseFromChains"};
constexpr SoundCue cartMoving{"cartMoving"};
constexpr SoundCue wingFlap{"wingFlap"};

} // namespace larkmoor::episodes::cellarwick::Cue
