#include "extra/Embermarch/Cues.hpp"
#include "extra/Embermarch/Flags.hpp"
#include "extra/Embermarch/Items.hpp"
#include "extra/Embermarch/Level01.hpp"
#include "platform/Run.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Clock.hpp"

// Every item is saved the moment that it is gained, and a used one goes from the save with the
// flag of its step, in the same call. The rune bag alone is used without a flag: it stays in the
// save until the runes are solved, so that a puzzle left half-way can be begun again.
namespace larkmoor::episodes::embermarch {

namespace {

constexpr std::string_view TESTER = "dietroTendaDettaglio";
/// Time for a new item's icon to fly in.
constexpr double AFTER_FLIGHT = 1;

/// Until the green button is pressed, the marker turns here and falls back.
constexpr int MARKER_TURN = 19;

constexpr std::string_view RUNE_PIECE = "_runeDrag";
/// The five runes that belong on the stone, each on its own place; the others are decoys.
const std::map<std::string_view, std::string_view> RUNE_GOALS{
    {"_runeDrag20", "_GoalRune1"}, {"_runeDrag15", "_GoalRune2"}, {"_runeDrag18", "_GoalRune3"},
    {"_runeDrag03", "_GoalRune4"}, {"_runeDrag01", "_GoalRune5"},
};

constexpr int LABYRINTH_VIEWS = 5;

std::string labyrinthView(int view) {
    return "_labirinto" + std::to_string(view);
}

} // namespace

void Level01::pickActivity(std::string_view what) {
    if (what == Item::cassettachiave) {
        hide("cardKeyCartomante");
    } else if (what == Item::mapparuotapan) {
        callDialog("HeroMappaTrovata-Level01", AFTER_FLIGHT);
    } else if (what == Item::runebag) {
        callDialog("HeroRuneBagTrovata-Level01", AFTER_FLIGHT);
    }
}

void Level01::itemUsedActivity(std::string_view what) {
    using namespace Flag;
    if (what == Item::batacchio) {
        placeOnTester("batacchioSuGioco", LEV01_BATACCHIO_USATO);
    } else if (what == Item::campanella) {
        placeOnTester("campanellaSuGioco", LEV01_CAMPANELLA_USATA);
    } else if (what == Item::martello) {
        startBellHammerGame();
        show("hitTheBellGame", TESTER);
        reached(LEV01_MARTELLO_USATO);
    } else if (what == Item::cassettachiave) {
        show("cassettaAperta", TESTER);
        reached(LEV01_CASSETTA_APERTA);
    } else if (what == Item::copertaAccattone) {
        callDialog("accattoneOttieneCoperta-Level01");
        show("coperta", "accattoneIdle");
        reached(LEV01_COPERTA_USATA);
    } else if (what == Item::runebag) {
        callDialog("activateRunePuzzle-Level01");
        initRuneDragPuzzle();
    } else if (what == Item::mapparuotapan) {
        callDialog("accattoneDaIndicazioniBosco-Level01");
        show("GO2ROOM_inTheWoods");
        reached(LEV01_MAPPA_USATA);
    }
}

void Level01::tryToUseActivity(std::string_view what) {
    if (what == Item::cassettachiave || what == "chiaveCassetta") {
        callDialog("trovataCassetta-Level01");
    } else if (what == Item::copertaAccattone) {
        callDialog("accattoneIsCold-Level01");
    }
}

void Level01::customActivity(std::string_view what) {
    static const Steps STEPS{
        {"interactWithCartomante", &Level01::interactWithCartomante},
        {"cardKeyReveal", &Level01::cardKeyReveal},
        {"carroCampFire", &Level01::carroCampFire},
        {"showRunePuzzle", &Level01::showRunePuzzle},
        {"woodLabirinthwrong", &Level01::woodLabirinthwrong},
    };
    // Sub-views that open and close behind the veil.
    static const std::map<std::string_view, std::pair<std::string_view, bool>> VIEWS{
        {"tendaCloseUp", {"nellaTenda", true}},
        {"vaiDietroTenda", {"dietroTendaEnv", true}},
        {"vailAlCloseUPdietroTenda", {"dietroTendaDettaglio", true}},
        {"totalCampFire", {"wagonCloseUp", false}},
        {"goToInTheWoodsTotal", {"stoneCloseUp", false}},
        {"woodLabirinthPassed", {"endOfEpisode", true}},
    };
    constexpr std::string_view TO_LABYRINTH = "woodLabirinthgoToLab0";

    if (const auto found = STEPS.find(what); found != STEPS.end()) {
        (this->*found->second)();
    } else if (const auto view = VIEWS.find(what); view != VIEWS.end()) {
        dissolvenzaANDsetVisibility(view->second.first, view->second.second);
    } else if (what.starts_with(TO_LABYRINTH) && what.size() == TO_LABYRINTH.size() + 1) {
        woodLabirinth(what.back() - '0');
    } else if (what == "TornaAlTotaleTenda") {
        for (const std::string_view subView :
             {"dietroTendaEnv", "dietroTendaDettaglio", "nellaTenda"}) {
            hide(subView);
        }
        show("GO2ROOM_CampFire");
    } else if (what == "accattoneIntro") {
        callDialog("accattoneIntro-Level01");
        hide("CUSTOM_accattoneIntro");
        reached(Flag::LEV01_ACCATTONE_INTRO);
    } else if (what == "ringTheBellGame") {
        callDialog("ringTheBellIntro-Level01");
        hide("CUSTOM_ringTheBellGame", TESTER);
    } else if (what == "greenBtnPuzzleRunes") {
        greenBTNbellGameHit_ = true;
    }
}

/// Her riddle shows the way through the labyrinth, which comes last of all; so she tells it
/// again whenever she has no key to offer.
void Level01::interactWithCartomante() {
    if (has(Flag::LEV01_CARTOMANTE_INTRO) && has(Flag::LEV01_BELLGAMEPUZZLE_SOLVED) &&
        !main().achievements.isItemAlreadyPickedUp(iconOf(Item::cassettachiave))) {
        callDialog("CartomanteShowKey-Level01", 0,
                   {this, [this] { room(Room::Tend).child("cardKeyCartomante").visible = true; }});
    } else {
        callDialog("CartomanteIntro-Level01");
        reached(Flag::LEV01_CARTOMANTE_INTRO);
    }
}

/// The card turns over, and shows the key. It rests at its last frame.
void Level01::cardKeyReveal() {
    hide("CUSTOM_cardKeyReveal", "cardKeyCartomante");
    play(Cue::wooshSound);
    Clip& card = *cardKeyCartomanteAnim_;
    card.onFrame(card.totalFrames(), {&card, [&card] { card.stop(); }});
    card.play();
}

void Level01::placeOnTester(std::string_view picture, ProgressFlag flag) {
    show(picture, TESTER);
    show(picture, "dietroTendaEnv");
    if (++ringGamePieces_ >= 2) {
        show("USE_martello", TESTER);
    }
    reached(flag);
}

void Level01::startBellHammerGame() {
    hitTheBellGame_ = &room(Room::Tend).child(TESTER).child("hitTheBellGame");
    hitTheBellGame_->goToFrame(1);
    hitTheBellGame_->stop();
    everyFrame({this, &Level01::hitTheBellGameOnEnterFrame});
}

/// The marker swings below the bell until the green button is pressed, and then rises to it.
void Level01::hitTheBellGameOnEnterFrame() {
    Clip& game = *hitTheBellGame_;
    if (game.currentFrame() >= MARKER_TURN && !greenBTNbellGameHit_) {
        forward_BellGame_ = false;
    }
    if (game.currentFrame() == 1) {
        forward_BellGame_ = true;
    }
    forward_BellGame_ ? game.nextFrame() : game.previousFrame();
    if (game.currentFrame() == game.totalFrames()) {
        stopEveryFrame({this, &Level01::hitTheBellGameOnEnterFrame});
        bellGameWon();
    }
}

/// Wherever the player is by then, the tester's game clip goes behind the veil as they close the
/// dialog.
void Level01::bellGameWon() {
    play(Cue::bellRingPuzzleWin);
    callDialog("ringTheBellPuzzleWin-Level01", 0, {this, &Level01::bellGameDialogClosed});
    reached(Flag::LEV01_BELLGAMEPUZZLE_SOLVED);
}

void Level01::bellGameDialogClosed() {
    dropVeil({this, [this] {
                  hitTheBellGame_->visible = false;
                  liftVeil(SUB_VIEW_LIFT_SECONDS);
              }});
}

void Level01::carroCampFire() {
    if (has(Flag::LEV01_COPERTA_USATA)) {
        dissolvenzaANDsetVisibility("wagonCloseUp", true);
    } else {
        callDialog("youCantGoInMyWagon-Level01");
    }
}

void Level01::showRunePuzzle() {
    if (has(Flag::LEV01_PUZZLERUNE_SOLVED)) {
        showRunePuzzleSolved();
    }
    dissolvenzaANDsetVisibility("stoneCloseUp", true);
}

void Level01::showRunePuzzleSolved() {
    if (!stone().child("_GoalRune1").visible) {
        for (const auto& [piece, goal] : RUNE_GOALS) {
            stone().child(goal).visible = true;
        }
    }
}

/// The close-up cannot be left until the runes are in place.
void Level01::initRuneDragPuzzle() {
    hide("CUSTOM_goToInTheWoodsTotal", "stoneCloseUp");
    for (const auto& child : stone().children()) {
        if (child->name.find(RUNE_PIECE) != std::string::npos) {
            child->visible = true;
            child->listen(events::PRESS, {this, &Level01::runePressed});
        }
    }
}

void Level01::runePressed(Event& press) {
    if (canDragRune_) {
        return; // one rune at a time
    }
    Clip& piece = dynamic_cast<Clip&>(*press.currentTarget);
    runePuzzle2Drag_ = &piece;
    piece.raise();
    canDragRune_ = true;
    dragOffset_.reset();
    run().stage().listen(events::RELEASE, {this, &Level01::runeReleased});
    everyFrame({this, &Level01::runeFollowsPointer});
}

/// Keeping the offset that it had from the pointer at the first tick.
void Level01::runeFollowsPointer() {
    Clip* piece = runePuzzle2Drag_.get();
    if (piece == nullptr || !canDragRune_ || piece->parent() == nullptr) {
        return;
    }
    const Point pointer = piece->parent()->pointer();
    if (!dragOffset_) {
        dragOffset_ = piece->position() - pointer;
    }
    piece->moveTo(pointer + *dragOffset_);
}

/// A right rune over its own place stays there; anything else lies where it was dropped.
void Level01::runeReleased() {
    canDragRune_ = false;
    stopEveryFrame({this, &Level01::runeFollowsPointer});
    run().stage().stopListening(events::RELEASE, {this, &Level01::runeReleased});
    Clip* piece = runePuzzle2Drag_.get();
    if (piece == nullptr) {
        return;
    }
    if (const auto goal = RUNE_GOALS.find(piece->name); goal != RUNE_GOALS.end()) {
        Clip& place = stone().child(goal->second);
        if (piece->overlaps(place)) {
            place.visible = true;
            piece->visible = false;
            ++runePuzzlePieceInPlace_;
        }
    }
    if (runePuzzlePieceInPlace_ < int(RUNE_GOALS.size())) {
        return;
    }
    for (const auto& child : stone().children()) {
        if (child->name.find(RUNE_PIECE) != std::string::npos) {
            child->stopListening(events::PRESS, {this, &Level01::runePressed});
            child->visible = false;
        }
    }
    play(Cue::foundSolution);
    show("CUSTOM_goToInTheWoodsTotal", "stoneCloseUp");
    show("CUSTOM_woodLabirinthgoToLab01");
    show("runeAccese");
    reached(Flag::LEV01_PUZZLERUNE_SOLVED);
}

/// Each view lies over the one before.
void Level01::woodLabirinth(int view) {
    if (view >= 1 && view <= LABYRINTH_VIEWS) {
        dissolvenzaANDsetVisibility(labyrinthView(view), true);
    }
}

/// A wrong way leads back into the woods, and the walk starts again at the first fork.
void Level01::woodLabirinthwrong() {
    dissolvenzaANDsetVisibility(labyrinthView(LABYRINTH_VIEWS), false);
    const auto closeTheOthers = [this] {
        for (int view = 1; view < LABYRINTH_VIEWS; ++view) {
            hide(labyrinthView(view));
        }
    };
    delayedCall(VEIL_SECONDS, {this, closeTheOthers});
}

} // namespace larkmoor::episodes::embermarch
