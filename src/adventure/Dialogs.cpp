/*
 * Holds the script of the dialogs: for each one, its lines in the order in which they are shown.
 * DialogManager uses a portrait's name both to find the child clip that holds it and to build the
 * path of its picture, so a name here must match both. Texts may be shared, as number 5 is by
 * Bruto's two dialogs.
 */
#include "adventure/Dialogs.hpp"

#include <map>

namespace larkmoor {

const std::vector<DialogLine>& linesOf(Dialog dialog) {
    using enum Dialog;
    constexpr std::string_view HERO = "introPrisoner_right";
    constexpr std::string_view HERO_LEFT = "introHeroExtra_left";
    constexpr std::string_view OLD_HAND = "introCarcerato02Extra_right";
    constexpr std::string_view GAMBLER_SMILING = "characterLev02ExtraSmile_right";
    constexpr std::string_view GAMBLER_EXPLAINING = "characterLev02ExtraExplain_right";
    constexpr std::string_view GAMBLER_WITH_SHEET = "puzzleDrawSquaresLev02_right";
    constexpr std::string_view GROUCH = "characterLev04ExtraIntro_right";

    // Built at the first call and kept to the end of the program, so the returned references stay
    // valid.
    static const std::map<Dialog, std::vector<DialogLine>> TABLE{
        {introLev01, {{HERO, 0}}},
        {mugFoundLev01, {{HERO, 1}}},
        {barraFoundLev01, {{HERO, 2}}},
        {introLev01Extra, {{HERO_LEFT, 0}}},
        {introLev01Carcerato02Extra, {{OLD_HAND, 3}, {HERO_LEFT, 4}}},
        {BrutoGoAwayExtra, {{"BrutoGoAwayExtra_right", 5}}},
        {BrutoDontTouchExtra, {{"BrutoDontTouchExtra_right", 5}}},
        {veryGoodLev01Carcerato02Extra, {{OLD_HAND, 6}}},
        {alarmIsActiveLev01Extra, {{HERO_LEFT, 7}}},
        {prisonerPuzzleLev02Extra,
         {{GAMBLER_SMILING, 8}, {GAMBLER_EXPLAINING, 9}, {GAMBLER_WITH_SHEET, 10}}},
        {prisonerPuzzleLev02Extra_win, {{GAMBLER_WITH_SHEET, 11}}},
        {prisonerPuzzleLev02Extra_loose, {{GAMBLER_SMILING, 12}}},
        {prisonerPuzzleLev02Extra_draws, {{GAMBLER_EXPLAINING, 13}}},
        {prisonerLev02Extra_stop, {{"characterLev02ExtraNoWay_right", 14}}},
        {prisonerLev04Extra_introFirst, {{GROUCH, 15}, {HERO_LEFT, 16}, {GROUCH, 17}}},
        {prisonerLev04Extra_introSecond, {{GROUCH, 18}}},
        {prisonerLev04Extra_introThird, {{HERO_LEFT, 19}, {GROUCH, 20}, {HERO_LEFT, 21}}},
        {paperLensLev04Extra, {{"paperLensLev04Extra_right", 22}}},
        {heroAltLev04Extra, {{"altHeroExtra_left", 23}}},
    };
    return TABLE.at(dialog);
}

} // namespace larkmoor
