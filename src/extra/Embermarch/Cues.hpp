/*
 * Names the episode's sound cues, two of them borrowed from the engine's own.
 */
#pragma once

#include "episodes/GameAudio.hpp"

namespace larkmoor::episodes::embermarch::Cue {

using EngineCue::foundSolution;
using EngineCue::wooshSound;
constexpr SoundCue walkingGrass{"walkingGrass"};
constexpr SoundCue bellRingPuzzleWin{"bellRingPuzzleWin"};

} // namespace larkmoor::episodes::embermarch::Cue
