#pragma once

#include <string_view>
#include <vector>

namespace larkmoor {

enum class Dialog {
    // The cell.
    introLev01,
    mugFoundLev01,
    barraFoundLev01,
    // The first extra room. "Carcerato02" is the old hand, and Bruto the cellmate.
    introLev01Extra,
    introLev01Carcerato02Extra,
    BrutoGoAwayExtra,
    BrutoDontTouchExtra,
    veryGoodLev01Carcerato02Extra,
    alarmIsActiveLev01Extra,
    // The second.
    prisonerPuzzleLev02Extra,
    prisonerPuzzleLev02Extra_win,
    prisonerPuzzleLev02Extra_loose,
    prisonerPuzzleLev02Extra_draws,
    prisonerLev02Extra_stop,
    // The last.
    prisonerLev04Extra_introFirst,
    prisonerLev04Extra_introSecond,
    prisonerLev04Extra_introThird,
    paperLensLev04Extra,
    heroAltLev04Extra,
};

struct DialogLine {
    std::string_view portrait; ///< its holder and its file; the name ends in the side it stands on
    int text;                  ///< in texts/dialogs/
};

const std::vector<DialogLine>& linesOf(Dialog dialog);

} // namespace larkmoor
