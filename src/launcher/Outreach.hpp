#pragma once

#include <string>

/// The ways out of the game: links, sharing and the store's rating.
namespace larkmoor {

/// Opens the address that settings.json has at this path.
void openLink(const std::string& setting);

/// Offers the game's name and its store page to the share sheet.
void shareThisGame();

/// The store's own review sheet where there is one, else the rate dialog.
void showReview();

/// The same, unless the player has answered before.
void askReview();

} // namespace larkmoor
