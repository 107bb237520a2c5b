#pragma once

#include "support/Support.hpp"

namespace larkmoor {

/// The game of a player who knows the games menu, and is about to open Cellarwick.
class CellarwickGame : public GameTest {
protected:
    CellarwickGame() { restartWith(R"({"PLAYER_SCORE": 50})"); }

    /// Opens it from the games menu of a game that has just started.
    void open() { walk("cellarwick-start"); }

    /// Starts the game again on this save of the episode, past its intro, and opens it.
    void openWith(const std::string& members) {
        replaceFile(data / "Cellarwick_Avanzamenti.json",
                    R"({"LEV01_INTRO_VISTA": true, )" + members + "}");
        game.restart();
        open();
        game.await("Totale");
    }

    void goHome() { EXPECT_EQ(game.tap(Point{28, 30}), "homeBTN"); }
    /// The carousel has moved one on.
    void comeBack() { play("tap _arrowSelectGameRIGHT\n tap _cwkMenuBtn\n tap _playCellarwick"); }

    int timesHeard(const std::string& cue) const {
        return int(std::ranges::count_if(device.sound.played, [&](const std::string& sound) {
            return sound.find("Cellarwick/sounds/" + cue) != std::string::npos;
        }));
    }
};

} // namespace larkmoor
