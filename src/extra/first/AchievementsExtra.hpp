#pragma once

#include "extra/first/Flags.hpp"

/// The extra chapters' progress. As in the main adventure, the store is its only copy, and whatever
/// writes here flushes before it returns.
namespace larkmoor::AchievementsExtra {

/// Starts play: shows the item column and goes to the first room, where every run begins.
void init();

bool has(ProgressFlag flag);
/// Saves a step, together with the room on show and the items held.
void reached(ProgressFlag flag);
void saveIcons();

} // namespace larkmoor::AchievementsExtra
