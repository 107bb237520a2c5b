#pragma once

#include "adventure/Flags.hpp"

/// The main adventure's progress. The store is its only copy, so what the game believes and what it
/// has saved cannot drift apart. Whatever writes here flushes before it returns.
namespace larkmoor::Achievements {

/// Starts play: shows the item column and goes to the cell, where every run begins.
void init();

bool has(ProgressFlag flag);
/// Saves a step, together with the area on show and the items held.
void reached(ProgressFlag flag);

/// Saves the items of the section in play.
void saveIcons();
/// Puts the saved items of the section in play into the column.
void setUpRegisteredIcons();

/// Empties the store: both stories' flags and items, the score and the rank.
void reset();

bool getConsent();

/// Seeds a score that is missing or not above 0 with 50, and then saves `score` if it is above 0.
void setUpScoreAchieved(std::int32_t score = 0);
std::int32_t getScoreAchieved();
void setUpLKlevelAchieved(std::string_view rank);
std::optional<std::string> getLKlevelAchieved();

} // namespace larkmoor::Achievements
