#include "extra/Cellarwick/Cues.hpp"
#include "extra/Cellarwick/Flags.hpp"
#include "extra/Cellarwick/Items.hpp"
#include "extra/Cellarwick/Level01.hpp"
#include "extra/Cellarwick/SavedState.hpp"
#include "extra/Cellarwick/Tables.hpp"
#include "platform/time/Clock.hpp"

#include <utility>

// An item that is used stays in the save until its step reaches a flag, so a run that ends in
// between loses nothing. From the one to the other, a dialog or a cut-scene keeps all taps away.
namespace larkmoor::episodes::cellarwick {

namespace {

/// Time for a new item's icon to fly in.
constexpr double AFTER_FLIGHT = 1;

} // namespace

void Level01::pickActivity(std::string_view what) {
    static const Steps STEPS{
        {Item::spilla, &Level01::spillaPresa},
        {Item::specchietto, &Level01::specchiettoPreso},
        {Item::ramo, &Level01::ramoPreso},
    };
    take(STEPS, what);
}

void Level01::itemUsedActivity(std::string_view what) {
    static const Steps STEPS{
        {Item::spilla, &Level01::sbloccaCateneHero},
        {Item::pietra, &Level01::lanciaPietra},
        {Item::CiotolaCibo, &Level01::offriCiotola},
        {Item::anello, &Level01::vendiAnello},
        {Item::femore, &Level01::snakeChasedAway},
        {Item::barattolovuoto, &Level01::usaBarattoloVuotoSuSerpente},
        {Item::pane, &Level01::paneDatoAdUccello},
        {Item::arcofrecciaavvelenata, &Level01::heroScoccaFreccia},
        {Item::specchietto, &Level01::usaHeroSpecchietto},
        {Item::ChiaviCella, &Level01::apriPorta},
    };
    take(STEPS, what);
}

void Level01::tryToUseActivity(std::string_view what) {
    static const Steps STEPS{
        {Item::pietra, &Level01::sbirciaDallaPorta},
        {Item::pane, &Level01::uccelloVolaVia},
    };
    static const std::map<std::string_view, std::string_view> HINTS{
        {Item::CiotolaCibo, "guardiaMinacciosa-Level01"},
        {Item::femore, "snakeInfo-Level01"},
        {Item::barattolovuoto, "heroPotreiUsareBarattoloVuoto-Level01"},
        {Item::arcofrecciaavvelenata, "heroGuardaGuardiaUccelloSpalla-Level01"},
    };
    HINTS.contains(what) ? callDialog(HINTS.at(what)) : take(STEPS, what);
}

void Level01::customActivity(std::string_view what) {
    static const Steps STEPS{
        {"introComic", &Level01::startComic},
        {"aroundCell", &Level01::lookAroundCell},
        {"pietre", &Level01::animazionePrendiPietra},
        {"arrivaPortaVivande", &Level01::arrivaPortaVivande},
        {"vivandiereTalk", &Level01::vivandiereTalk},
        {"lookAtTheCorner", &Level01::lookAtTheCorner},
        {"hideCorner", &Level01::hideCorner},
        {"BarattoloVuotoPick", &Level01::prendiBarattoloVuoto},
        {"sopraPortaCloseUP", &Level01::guardaSopraPorta},
        {"PrendiCordicella", &Level01::prendiCordicella},
        {"gabbiaTotale", &Level01::gabbiaTotale},
        {"scheletroCloseUP", &Level01::scheletroCloseUP},
        {"scheletroObjManip", &Level01::interagisceTeschio},
        {"anello", &Level01::anelloTrovato},
        {"guardaDentroGabbia", &Level01::guardaDentroGabbia},
        {"chiudiSnakeCloseUP", &Level01::chiudiSnakeCloseUP},
        {"sbarreCloseUp", &Level01::uccelloVolaSuSbarre},
        {"guardaRami", &Level01::guardaRami},
    };
    take(STEPS, what);
}

void Level01::take(const Steps& steps, std::string_view what) {
    if (const auto step = steps.find(what); step != steps.end()) {
        (this->*step->second)();
    }
}

/// The pin is picked up.
void Level01::spillaPresa() {
    hints_->spillaGlow(false);
    hints_->hideFingerPrintTut();
    callDialog("Spilla-Level01", AFTER_FLIGHT, {&*hints_, &PinHints::pointAtIconAndChains});
}

void Level01::lookAroundCell() {
    callDialog(std::exchange(alreadyLookedAround_, true) ? "lookAroundLocked02-Level01"
                                                         : "lookAroundLocked-Level01");
}

/// The pin opens the chains.
void Level01::sbloccaCateneHero() {
    play(Cue::releaseFromChains);
    hints_->hideFingerPrintTut();
    reached(Flag::LEV01_CATENE_SCIOLTE);
    callDialog("heroLiberaCatene-Level01", 0, {this, &Level01::processGameProgress});
}

/// The hero peeks through the door.
void Level01::sbirciaDallaPorta() {
    const auto seen = [this] {
        if (!std::exchange(alreadyPeeked_, true)) {
            play(Cue::inGameMusic);
            callDialog("sbirciaPortaHero-Level01");
        }
    };
    keptFlipBook("sbirciaPorta", {this, seen});
}

/// He fetches a stone.
void Level01::animazionePrendiPietra() {
    hide("CUSTOM_pietre");
    play(Cue::footsteps);
    flipBook("heroPrendePietra", {this, [this] { give(Item::pietra); }});
}

/// He throws it, and the guard is not fooled.
void Level01::lanciaPietra() {
    const auto caught = [this] {
        reachAndShow(Flag::LEV01_PIETRA_LANCIATA);
        callDialog("guardiaPrendeHeroCheCercaScappare-Level01");
        goToRoom(Room::Totale);
    };
    flipBook("lanciaPietra", {this, caught});
    play(Cue::stoneFloor);
}

/// The food vendor comes in.
void Level01::arrivaPortaVivande() {
    const auto inside = [this] {
        processGameProgress();
        // He stays seated beneath the vendor's picture until the cell next takes its look from the
        // saved steps.
        show("heroSedutoColpito");
    };
    reached(Flag::LEV01_VIVANDIERE_ENTRATO);
    play(Cue::openLock);
    delayedCall(2, {this, [this] { play(Cue::cartMoving); }});
    flipBook("entraPortaVivande", {this, inside});
}

void Level01::vivandiereTalk() {
    if (has(Flag::LEV01_CIOTOLA_CONSEGNATA)) {
        callDialog("vivandiereInteraction-Level01", 0,
                   {this, [this] { hide("CUSTOM_vivandiereTalk"); }});
    } else {
        callDialog("vivandiereIntro-Level01", 0, {this, &Level01::vivandiereDaCiboHero});
    }
}

/// The vendor fills a bowl.
void Level01::vivandiereDaCiboHero() {
    flipBook("vivandiereDaCibo", thenGain(Item::CiotolaCibo, Flag::LEV01_CIOTOLA_CONSEGNATA));
}

/// The hero offers it to the guard...
void Level01::offriCiotola() {
    callDialog("guadiaCiotola-Level01", 0, {this, &Level01::guadiaCalciaHero});
}

/// ...who kicks him and leaves.
void Level01::guadiaCalciaHero() {
    const auto gone = [this] {
        callDialog("guardiaEsceDallaCella-Level01");
        processGameProgress();
    };
    reached(Flag::LEV01_GUARDIA_CALCIO_HERO_ESCE);
    flipBook("guardiaCalciaHero", {this, gone});
}

/// The ring buys a knife...
void Level01::vendiAnello() {
    callDialog("vivandiereDaColtellino-Level01", 0, {this, &Level01::vivandiereDaPane});
}

/// ...and bread. Any other dialog in the pause would replace this one, and lose the bread for good.
void Level01::vivandiereDaPane() {
    give(Item::coltellino);
    callDialog("vivandiereDaPane-Level01", AFTER_FLIGHT, {this, &Level01::vivandiereEsce});
    main().interactionActivated = false;
    delayedCall(AFTER_FLIGHT, {this, [this] { main().interactionActivated = true; }});
}

/// The vendor leaves.
void Level01::vivandiereEsce() {
    give(Item::pane);
    flipBook("vivandiereEsce", {this, [this] { reachAndShow(Flag::LEV01_VIVANDIERE_ESCE); }});
}

/// A look at the whole cage.
void Level01::gabbiaTotale() {
    hide("CUSTOM_gabbiaTotale");
    callDialog("guardaGabbia-Level01");
}

/// A closer look at the skeleton.
void Level01::scheletroCloseUP() {
    hide("CUSTOM_scheletroCloseUP");
    callDialog("scheletroCloseUP-Level01");
}

/// The hero takes the skull in his hands.
void Level01::interagisceTeschio() {
    const auto open = [this] {
        hide("CUSTOM_scheletroObjManip");
        skull_ = std::make_shared<ObjectInteraction>(main());
        skull_->startInteraction(AssetKey::SKULL);
    };
    callDialog("interagisceTeschio-Level01", 0, {this, open});
}

/// He finds the ring on its tooth.
void Level01::anelloTrovato() {
    std::exchange(skull_, {})->removeFromParent();
    give(Item::anello);
    callDialog("denteTrovato-Level01", AFTER_FLIGHT);
    reachAndShow(Flag::LEV01_DENTE_TROVATO);
}

/// A look into the cage: at the viper, or at the mirror that it lay on.
void Level01::guardaDentroGabbia() {
    if (has(Flag::LEV01_SERPENTE_CACCIATO)) {
        show("cageNoSerpente");
        show("specchietto");
        show("PICK_specchietto");
    } else {
        show("serpenteMinaccia");
        play(Cue::SnakeHiss);
        keptFlipBook("snakeMinaccioso");
    }
}

/// That look ends.
void Level01::chiudiSnakeCloseUP() {
    for (const char* clip :
         {"serpenteMinaccia", "cageNoSerpente", "specchietto", "PICK_specchietto"}) {
        hide(clip);
    }
}

void Level01::snakeChasedAway() {
    reached(Flag::LEV01_SERPENTE_CACCIATO);
    play(Cue::SnakeHiss);
    flipBook("snakeScappa", {this, [this] { hide("serpenteMinaccia"); }});
}

/// The mirror is picked up.
void Level01::specchiettoPreso() {
    hide("cageNoSerpente");
    hide("CUSTOM_guardaDentroGabbia");
    delayedCall(AFTER_FLIGHT, {this, [this] { reached(Flag::LEV01_SPECCHIETTO_PRESO); }});
}

/// The hero takes the empty jar, and makes it ready.
void Level01::prendiBarattoloVuoto() {
    hide("CUSTOM_BarattoloVuotoPick");
    callDialog("barattoloVuotoPreso-Level01", 0,
               thenGain(Item::barattolovuoto, Flag::LEV01_BARATTOLOVUOTO_PRESO));
}

void Level01::lookAtTheCorner() {
    if (has(Flag::LEV01_SERPENTE_CACCIATO)) {
        show("USE_barattolovuoto", "cornerCloseUP");
        show("snakeInTheCorner", "cornerCloseUP");
        keptFlipBook("serpenteCornerSoffia");
        play(Cue::SnakeHiss);
    }
    show("cornerCloseUP");
}

void Level01::hideCorner() {
    hide("cornerCloseUP");
}

/// The viper bites the jar.
void Level01::usaBarattoloVuotoSuSerpente() {
    callDialog("heroPrendeSnake-Level01", 0,
               thenGain(Item::barattoloconveleno, Flag::LEV01_VELENO_PRESO));
    hideCorner();
}

/// The bird lands on the bars.
void Level01::uccelloVolaSuSbarre() {
    reached(Flag::LEV01_UCCELLO_SU_FINESTRA);
    play(Cue::wingFlap, 6);
    keptFlipBook("finestraCloseUp", {this, [this] { show("uccelloSuSbarre"); }});
}

/// An empty hand scares it off.
void Level01::uccelloVolaVia() {
    main().achievements.forget(Flag::LEV01_UCCELLO_SU_FINESTRA);
    play(Cue::wingFlap, 6);
    keptFlipBook("uccelloVolaVIa", {this, [this] { hide("uccelloSuSbarre"); }});
}

/// The bread wins it over.
void Level01::paneDatoAdUccello() {
    reached(Flag::LEV01_PANE_DATO_UCCELLO);
    play(Cue::wingFlap, 4);
    flipBook("volaSuManoPane", {this, &Level01::processGameProgress});
}

/// A look at the branches outside.
void Level01::guardaRami() {
    show("ramoTraSbarre");
    show("ramo");
    show("PICK_ramo");
}

/// One of them is picked.
void Level01::ramoPreso() {
    delayedCall(AFTER_FLIGHT, {this, [this] { reached(Flag::LEV01_RAMO_PRESO); }});
    goToRoom(Room::Totale);
}

/// A look above the door.
void Level01::guardaSopraPorta() {
    show("sopraPortaCloseUP");
}

/// The string is taken from there.
void Level01::prendiCordicella() {
    give(Item::cordicella);
    callDialog("prendeCordicella-Level01", AFTER_FLIGHT);
    hide("sopraPortaCloseUP");
    reachAndShow(Flag::LEV01_CORDICELLA_PRESA);
}

/// The hero shoots the arrow.
void Level01::heroScoccaFreccia() {
    flipBook("heroScagliaFreccia", {this, [this] { reachAndShow(Flag::LEV01_FRECCIA_SCOCCATA); }});
}

/// The mirror's glint gets him the keys.
void Level01::usaHeroSpecchietto() {
    flipBook("riflessoSpecchioChiave", thenGain(Item::ChiaviCella, Flag::LEV01_CHIAVE_PRESA));
}

/// They open the door, and the episode ends.
void Level01::apriPorta() {
    const auto atBlack = [this] {
        reachAndShow(Flag::LEV01_FINE_EPISODIO);
        liftVeil();
    };
    play(Cue::openLock);
    dropVeil({this, atBlack});
}

} // namespace larkmoor::episodes::cellarwick
