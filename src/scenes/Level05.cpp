/*
 * Runs the third block from two flags: the toilet paper, which is given here, and the cell, which
 * Level04 saves when its hexagon riddle is solved.
 */
#include "scenes/Level05.hpp"

namespace larkmoor {

Level05::Level05()
    : Scene("Level05", AssetKey::LEVEL_05_FRAME01, {{"_bg"}, {"Prisoner_paper"}, {"cella_move"}}) {}

void Level05::applyProgress() {
    showProgress();
    // Has to follow showProgress, which shows paper_custom whenever the toilet paper was given,
    // even with the cell already open.
    if (Achievements::has(Flag::LEV05_CELLA_APERTA)) {
        showIf(false, {"Prisoner_paper", "paper_custom"}); // his code has done its work
    }
    awaitStep(Flag::LEV05_MOSTRA_CARTA, "cartaigienica_use", {this, &Level05::carta2Prisoner});
    awaitStep(Flag::LEV05_MOSTRA_CARTA, "cartaigienica_try2use",
              {this, [this] { lookAt("PaperLev05"); }});
    hear("paper_custom", {this, &Level05::watchPaper});
}

void Level05::showProgress() const {
    const bool hasToiletPaper = Achievements::has(Flag::LEV05_MOSTRA_CARTA);
    showIf(!hasToiletPaper, {"cartaigienica_use"});
    showIf(hasToiletPaper, {"paper_custom"});
    showIf(Achievements::has(Flag::LEV05_CELLA_APERTA), {"cella_move", "Level05frame02_ArrowOut"});
}

/// He is given the toilet paper.
void Level05::carta2Prisoner() {
    reach(Flag::LEV05_MOSTRA_CARTA);
    // reach only brings up paper_custom; the sheet itself is shown here, and again whenever
    // paper_custom is heard.
    watchPaper();
}

/// He holds up the code.
void Level05::watchPaper() const {
    show("Prisoner_paper");
    playSound(Sound::PAPER_SOUND);
}

} // namespace larkmoor
