/*
 * Turns taps, item uses and puzzle results in the first extra room into saved flags, and redraws
 * its six views from them. Events reach the handlers tied in listenForSteps; a handler that moves
 * the story on saves a flag, as a rule through mark, which also runs applyViewProgress for the
 * view on show. The two puzzles answer through callbacks instead of events. Anything shown or
 * hidden without a flag is lost when the view's children are built again, so a lasting change
 * needs both a flag and a line in its view's apply method.
 */
#include "extra/first/Level01Extra1.hpp"

#include "adventure/Inventario.hpp"
#include "extra/first/matches/puzzleMatches.hpp"
#include "extra/first/track/SlidePuzzle.hpp"
#include "platform/assets/Library.hpp"
#include "platform/time/Clock.hpp"

namespace larkmoor {

using AchievementsExtra::has;

namespace {

// Names the puzzle made in startSlidePuzzle as well as one already in the view, so that either is
// found and removed in the same way.
constexpr std::string_view SLIDE_PUZZLE = "_slidePuzzle";

// Each row makes picking the item set its flag. It hides nothing by itself: the apply method of
// the view where the item lies must read the same flag, or the item would be back at the next
// arrival.
constexpr std::pair<std::string_view, ProgressFlag> FINDS[]{
    {Item::spazzolino, Flag::LEV01EXTRA01_SPAZZOLINO_PRESO},
    {Item::doortool, Flag::LEV01EXTRA01_DOORTOOL_PRESO},
    {Item::chiavi, Flag::LEV01EXTRA01_CHIAVI_PRESE},
    {Item::batterie, Flag::LEV01EXTRA01_BATTERIE_PRESE},
    {Item::tazzina, Flag::LEV01EXTRA01_TAZZINA_PRESA},
    {Item::mokaopen, Flag::LEV01EXTRA01_MOKAAPERTA_PRESA},
    {Item::caffebusta, Flag::LEV01EXTRA01_CAFFEBUSTA_PRESA},
    {Item::mokahot, Flag::LEV01EXTRA01_MOKAHOT_PRESA},
    {Item::newspaper, Flag::LEV01EXTRA01_NEWSPAPER_PRESO},
    {Item::foil, Flag::LEV01EXTRA01_ALLUMINIO_PRESO},
    {Item::bastone, Flag::LEV01EXTRA01_BASTONE_PRESO},
    {Item::ventosa, Flag::LEV01EXTRA01_VENTOSA_PRESA},
};

} // namespace

Level01Extra1::Level01Extra1() : LevelsExtra("Level01") {}

void Level01Extra1::listenForSteps() {
    for (const auto& [item, taken] : FINDS) {
        markWhenPicked(item, taken);
    }
    hear("carcerato02guarda_move", {this, &Level01Extra1::parlaConCarcerato02});
    hear("sturalavandini_use", {this, &Level01Extra1::usaSturalavandini});

    hear("tazzacaffe_try2use", {this, [] { brutoProtests(Dialog::BrutoGoAwayExtra); }});
    hear("brutoDialogAway_custom", {this, [] { brutoProtests(Dialog::BrutoDontTouchExtra); }});
    hear("tazzacaffe_use", {this, &Level01Extra1::brutoGiveTazzaCaffe});
    hear("radio_move", {this, &Level01Extra1::muoviRadio});
    // Saves nothing, so the next arrival brings this hotspot back, unless the manhole has been
    // opened by then and applyBrandina hides it.
    hear("letto_move", {this, [this] { hide("letto_move"); }});
    hear("spazzolinoMelt_use", {this, &Level01Extra1::openManhole});
    hear("startSlidePuzzle_custom", {this, &Level01Extra1::startSlidePuzzle});

    hear("moka_use", {this, [this] { markAndReport(Flag::LEV01EXTRA01_MOKA_FORNELLO); }});
    hear("newspaper_use", {this, [this] { markAndReport(Flag::LEV01EXTRA01_NEWSPAPER_BRUTO); }});

    hear("cassetto01_move", {this, &Level01Extra1::apriCassetto01});
    hear("chiudiCassetto_custom", {this, &Level01Extra1::chiudiCassetti});
    hear("chiavi_use", {this, [this] { mark(Flag::LEV01EXTRA01_CASSETTO_APERTO); }});

    hear("doorlockedDialog_custom", {this, provaAsbloccareSerratura});
    hear("doortool_use", {this, &Level01Extra1::sbloccaSerratura});
}

void Level01Extra1::enterView() {
    // Every arrival in a view comes here, so the flag keeps the intro to the first. It is saved
    // without mark because applyViewProgress follows enterView anyway. The container's
    // initFunctions reads it too, and goes to the menu when it is missing.
    if (!has(Flag::LEV01EXTRA01_INTRO_DIALOG)) {
        callDialog(Dialog::introLev01Extra, 0.35);
        AchievementsExtra::reached(Flag::LEV01EXTRA01_INTRO_DIALOG);
    }
}

void Level01Extra1::applyViewProgress() {
    // Frames count from 1 and the list from 0, so frame 3 picks index 2, applyCucina. The order
    // must follow the clip's frames; a frame outside 1 to 6 makes at() throw.
    constexpr std::array BY_FRAME{&Level01Extra1::applyTotale,    &Level01Extra1::applyBrandina,
                                  &Level01Extra1::applyCucina,    &Level01Extra1::applyCorner,
                                  &Level01Extra1::applyScrivania, &Level01Extra1::applySbarre};
    (this->*BY_FRAME.at(std::size_t(currentFrame() - 1)))();
}

void Level01Extra1::applyTotale() const {
    hideIfTaken(Item::spazzolino, Flag::LEV01EXTRA01_SPAZZOLINO_PRESO);
    if (has(Flag::LEV01EXTRA01_MATCHESPUZZLE_COMPLETED)) {
        hide("_matchesPuzzle");
        hide("Carcerato02");
        hide("carcerato02guarda");
        hide("carcerato02guarda_move");
        show("Scrivania_arrow");
    }
    if (has(Flag::LEV01EXTRA01_STURALAVANDINI_USATO)) {
        // While the tool lies there both arrows are hidden, so it cannot be left behind through
        // them. Picking it sets the flag, and the redraw that follows hides the tool and brings
        // the arrows back.
        const bool isTaken = has(Flag::LEV01EXTRA01_DOORTOOL_PRESO);
        hide("sturalavandini_use");
        setLying(Item::doortool, !isTaken);
        child("Sbarre_arrow").visible = child("Brandina_arrow").visible = isTaken;
    }
}

void Level01Extra1::applyBrandina() const {
    if (has(Flag::LEV01EXTRA01_TAZZACAFFE_DATA)) {
        hide("tazzacaffe_use");
        hide("BrutoDorme");
    }
    hideIfTaken(Item::chiavi, Flag::LEV01EXTRA01_CHIAVI_PRESE);
    if (has(Flag::LEV01EXTRA01_BATTERIE_PRESE)) {
        setLying(Item::batterie, false);
        hide("radio_move");
        show("radio");
    }
    if (has(Flag::LEV01EXTRA01_NEWSPAPER_BRUTO)) {
        hide("brutoDialogAway_custom");
    }
    if (has(Flag::LEV01EXTRA01_MANHOLE_OPEN)) {
        show("letto");
        show("botolaAperta");
        hide("letto_move");
        hide("spazzolinoMelt_use");
    }
    if (has(Flag::LEV01EXTRA01_SLIDEPUZZLE_SOLVED)) {
        hide("startSlidePuzzle_custom");
    }
}

void Level01Extra1::applyCucina() const {
    hideIfTaken(Item::tazzina, Flag::LEV01EXTRA01_TAZZINA_PRESA);
    hideIfTaken(Item::mokaopen, Flag::LEV01EXTRA01_MOKAAPERTA_PRESA);
    hideIfTaken(Item::caffebusta, Flag::LEV01EXTRA01_CAFFEBUSTA_PRESA);
    if (has(Flag::LEV01EXTRA01_MOKA_FORNELLO)) {
        hide("moka_use");
        // Set both ways: with the moka on the stove the hot one appears, and it goes once its own
        // flag is set.
        setLying(Item::mokahot, !has(Flag::LEV01EXTRA01_MOKAHOT_PRESA));
    }
    if (has(Flag::LEV01EXTRA01_TAZZACAFFE_DATA)) {
        show("newspaper_use");
        show("brutoCaffe");
    }
    // Must come after the coffee step: with both flags set, that one shows brutoCaffe and this one
    // hides it again.
    if (has(Flag::LEV01EXTRA01_NEWSPAPER_BRUTO)) {
        show("brutoGiornale");
        hide("brutoCaffe");
    }
}

void Level01Extra1::applyCorner() const {
    hideIfTaken(Item::newspaper, Flag::LEV01EXTRA01_NEWSPAPER_PRESO);
    hideIfTaken(Item::foil, Flag::LEV01EXTRA01_ALLUMINIO_PRESO);
}

/// The unlocked drawer stays open, and the way back hidden, until it is empty.
void Level01Extra1::applyScrivania() const {
    if (!has(Flag::LEV01EXTRA01_CASSETTO_APERTO)) {
        return;
    }
    const bool holdsStick = !has(Flag::LEV01EXTRA01_BASTONE_PRESO);
    const bool holdsCup = !has(Flag::LEV01EXTRA01_VENTOSA_PRESA);
    hide("chiavi_use");
    setLying(Item::bastone, holdsStick);
    setLying(Item::ventosa, holdsCup);
    // This can open the drawer but not close it. With the stick taken and the cup left the right
    // side is true; with both gone the drawer keeps its state until chiudiCassetti hides it.
    child("cassetto02").visible |= holdsStick || holdsCup;
    child("Totale_arrow").visible = !holdsStick && !holdsCup;
}

void Level01Extra1::applySbarre() const {
    if (has(Flag::LEV01EXTRA01_SLIDEPUZZLE_SOLVED)) {
        hide("doorlockedDialog_custom");
    }
    if (has(Flag::LEV01EXTRA01_CELLA_BLOCCATA)) {
        show("Level02_ArrowOut");
        show("sbarreAperte");
        hide("doortool_use");
        hide("doorlockedDialog_custom");
    }
}

/// The old hand looks up. He only plays once Bruto has left the cot.
void Level01Extra1::parlaConCarcerato02() {
    show("carcerato02guarda_move"); // a second tap has hidden it, but he can be asked again
    if (has(Flag::LEV01EXTRA01_TAZZACAFFE_DATA)) {
        // The inventory stays away while the matches are played, and puzzleMatchesCompleted calls
        // it back.
        inventory().moveAway();
        child<puzzleMatches>("_matchesPuzzle").open({this, &Level01Extra1::puzzleMatchesCompleted});
    } else {
        callDialog(Dialog::introLev01Carcerato02Extra, 0,
                   {this, &Level01Extra1::chiudiConversazioneCarcerato02});
    }
}

/// The talk is over, and he looks down again.
void Level01Extra1::chiudiConversazioneCarcerato02() const {
    // The talk may end when this picture is not to be found, and then there is nothing to hide.
    if (DisplayObject* look = partner("carcerato02guarda")) {
        look->visible = false;
    }
}

void Level01Extra1::puzzleMatchesCompleted() {
    markAndReport(Flag::LEV01EXTRA01_MATCHESPUZZLE_COMPLETED);
    inventory().moveIn();
    lanciaInterstitial();
}

/// The plunger brings out the door tool.
void Level01Extra1::usaSturalavandini() {
    mark(Flag::LEV01EXTRA01_STURALAVANDINI_USATO);
    lanciaInterstitial();
}

void Level01Extra1::brutoProtests(Dialog words) {
    callDialog(words);
    reproduceSound(Sound::HEY_SOUND);
}

/// Bruto gets his cup of coffee, and leaves the cot while the screen is dark.
void Level01Extra1::brutoGiveTazzaCaffe() {
    assolvenza("");
    delayedCall(0.5, {this, &Level01Extra1::hideBrutoFromBed});
    // Saved with reached, not mark: mark would redraw at once, and Bruto would vanish too early.
    // The redraw waits half a second for hideBrutoFromBed, and by then the flag is set.
    AchievementsExtra::reached(Flag::LEV01EXTRA01_TAZZACAFFE_DATA);
    report(Flag::LEV01EXTRA01_TAZZACAFFE_DATA);
}

void Level01Extra1::hideBrutoFromBed() {
    applyViewProgress();
    lanciaInterstitial();
}

/// The radio is moved, and there lie its batteries.
void Level01Extra1::muoviRadio() {
    // Laid out directly, because applyBrandina touches the batteries only once they are taken.
    setLying(Item::batterie, true);
    hide("radio_move");
    mark(Flag::LEV01EXTRA01_RADIO_SPOSTATA);
}

void Level01Extra1::openManhole() {
    reproduceSound(Sound::OPEN_MANHOLE);
    markAndReport(Flag::LEV01EXTRA01_MANHOLE_OPEN);
}

/// A puzzle serves for one run, so after a lost one there is none in the view.
void Level01Extra1::startSlidePuzzle() {
    if (findChild(SLIDE_PUZZLE) == nullptr) {
        addChild(makeSymbol("SlidePuzzle")).name = SLIDE_PUZZLE;
    }
    show(SLIDE_PUZZLE);
    child<SlidePuzzle>(SLIDE_PUZZLE).init({this, &Level01Extra1::slidePuzzleConcluso});
    inventory().moveAway();
}

/// The track puzzle has ended, with this outcome ("esito").
void Level01Extra1::slidePuzzleConcluso(std::string_view esito) {
    child(SLIDE_PUZZLE).removeFromParent();
    // Any other outcome saves nothing, so the hotspot stays and the next tap builds a new puzzle.
    if (esito == SlidePuzzle::WIN) {
        markAndReport(Flag::LEV01EXTRA01_SLIDEPUZZLE_SOLVED);
        reproduceSound(Sound::POWER_DOWN);
        lanciaInterstitial();
    }
}

/// The first drawer is opened. It holds nothing.
void Level01Extra1::apriCassetto01() const {
    reproduceSound(Sound::APRI_CASSETTO);
    show("chiudiCassetto_custom");
}

/// The drawers are slammed shut.
void Level01Extra1::chiudiCassetti() const {
    reproduceSound(Sound::MAZZATA_GUARD);
    hide("cassetto01");
    hide("cassetto02");
    hide("chiudiCassetto_custom");
    // An unlocked drawer that still holds something is opened again here, so the slam lasts only
    // for an empty one.
    applyScrivania();
}

/// The hero tries the lock.
void Level01Extra1::provaAsbloccareSerratura() {
    if (!has(Flag::LEV01EXTRA01_SLIDEPUZZLE_SOLVED)) {
        callDialog(Dialog::alarmIsActiveLev01Extra);
    }
}

/// The door tool opens the lock.
void Level01Extra1::sbloccaSerratura() {
    hide("Cucina_arrow");
    hide("Totale_arrow");
    reproduceSound(Sound::JAIL_OPEN);
    // Set when the cell opens: applySbarre reads this flag to show the open bars and the way out.
    mark(Flag::LEV01EXTRA01_CELLA_BLOCCATA);
}

} // namespace larkmoor
