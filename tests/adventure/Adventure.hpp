#pragma once

#include "adventure/Game.hpp"
#include "support/Support.hpp"

namespace larkmoor {

/// For tests of the engine, which need no story but a room to stand in.
struct AdventureTest : GameTest {
    /// Goes to the start menu, as a player who has called the guard. `more` adds to the save.
    void openStartMenu(const std::string& more = "") {
        restartWith(R"({"LEV01_GUARDIA_CHIAMATA": true)" + more + "}");
        play("wait 1.5\n tap _lkMenuBtn\n await _originalBTN");
    }

    /// Goes on into the cell with these items, and hears the hero out.
    void openCell(const std::string& items = "[]") {
        openStartMenu(R"(, "ACTIVE_ICONS": )" + items);
        play("tap _originalBTN\n dialog");
    }

    static Game& adventure() { return *Game::getInstance(); }
};

} // namespace larkmoor
