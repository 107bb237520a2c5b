/*
 * Plays the episode's first level, from the intro film through the tent, the camp fire and the
 * woods. Each room is loaded on demand, and its handler puts the movie on the stage, hides what
 * was already picked up, applies the saved progress and lifts the veil. The hero's walks and idles
 * and the beggar's sway are stepped by hand in every-frame handlers, so their clips are stopped on
 * arrival and each handler must be taken off once its walk is done. Progress flags decide whether
 * an introduction plays or is passed over.
 */
#include "extra/Embermarch/Level01.hpp"

#include "extra/Embermarch/Cues.hpp"
#include "extra/Embermarch/Flags.hpp"
#include "extra/Embermarch/SavedState.hpp"
#include "extra/Embermarch/Tables.hpp"
#include "platform/core/Log.hpp"
#include "platform/time/Clock.hpp"

namespace larkmoor::episodes::embermarch {

namespace {

constexpr std::string_view INTRO_FILM = "EmbermarchIntro.webm";
constexpr double TENT_LIFT_SECONDS = 0.75;
constexpr double CAMP_FIRE_WALK_DELAY = 0.5;

// The beggar's idle: he sways twice over its first frames and twice over its last, and once
// over those between.
constexpr int BEGGAR_FIRST_TURN = 25;
constexpr int BEGGAR_SECOND_BEGINNING = 105;
constexpr int BEGGAR_LAST_TURN = 145;
constexpr int BEGGAR_SWEEPS = 2;

/// Steps it one frame, towards its end or its beginning.
void step(Clip& clip, bool forward) {
    forward ? clip.nextFrame() : clip.previousFrame();
}

/// Steps a walk on by one frame; true once it stands on its last.
bool hasArrived(Clip& walk) {
    // Tested before stepping, so the last frame stays up for one more tick before the walk counts
    // as arrived. A walk of a single frame has arrived at once.
    if (walk.currentFrame() < walk.totalFrames()) {
        walk.nextFrame();
        return false;
    }
    return true;
}

} // namespace

// Before the film, interaction is switched off, and it comes back when the hero's walk to the tent
// ends, in heroArrivaCampoTendaEnterFrame().
void Level01::init() {
    if (has(Flag::LEV01_INTRO_VISTA)) {
        main().loader.loadAsset(AssetKey::TENT_PLACE, {this, &Level01::TentAssetsLevLoaded});
    } else {
        interaction(false);
        loadIntro();
    }
}

/// The film cannot be skipped. One that is missing or damaged ends as its end does.
void Level01::loadIntro() {
    // watchIntro() calls this again to restart the film. The video and its watcher are added the
    // first time only, or each return would add another of both.
    if (!video_) {
        video_ = std::make_shared<Video>();
        video_->name = "introVideo";
        main().levManager->addChild(video_);
        everyFrame({this, &Level01::watchIntro});
    }
    video_->play(main().pathOf(INTRO_FILM), {this, &Level01::introEnded});
}

/// A player who goes back to the games menu during the film leaves it silent, and finds it
/// starting again on their return.
void Level01::watchIntro() {
    // videoInterrupted_ remembers that the film was closed, so each change of visibility is acted
    // on once and not at every frame.
    if (!main().visible && !videoInterrupted_) {
        videoInterrupted_ = true;
        video_->close();
    } else if (main().visible && videoInterrupted_) {
        videoInterrupted_ = false;
        loadIntro();
    }
}

void Level01::introEnded() {
    // The watcher goes first, since it uses video_, which is emptied two lines on.
    stopEveryFrame({this, &Level01::watchIntro});
    video_->removeFromParent();
    video_.reset();
    reached(Flag::LEV01_INTRO_VISTA);
    main().loader.loadAsset(AssetKey::TENT_PLACE, {this, &Level01::TentAssetsLevLoaded});
}

void Level01::loadRoom(const std::string& room) {
    if (room == Room::CampFire) {
        main().loader.loadAsset(AssetKey::CAMP_FIRE, {this, &Level01::CampFireAssetsLevLoaded});
    } else if (room == Room::inTheWoods) {
        main().loader.loadAsset(AssetKey::IN_WOODS, {this, &Level01::inTheWoodsAssetsLevLoaded});
    } else {
        logLine("Embermarch has no room \"{}\"", room);
        // Each room's handler lifts the veil after loading; here nothing is loaded, so it has to
        // be done at once.
        liftVeil();
    }
}

// The movie must hold the room as its first child, and that child must be a Clip: at() and the
// cast throw otherwise. The shared pointer keeps the room alive while it changes parents.
Clip& Level01::arrive(const std::shared_ptr<Clip>& movie) {
    const auto room = shared(dynamic_cast<Clip&>(*movie->children().at(0)));
    addRoom(room);
    room->x = 0;
    return *room;
}

// The clips are looked up before anything else, because both manageStartingAnimTent() and
// processGameProgress() rely on the stored pointers.
void Level01::TentAssetsLevLoaded(const std::shared_ptr<Clip>& movie) {
    Clip& room = arrive(movie);
    heroArrivaCampoTendaAnim_ = &room.child("heroArrivaCampoTenda");
    heroIdleTendaAnim_ = &room.child("heroIdleTent");
    cardKeyCartomanteAnim_ = &room.child("cardKeyCartomante").child("_anim");
    cardKeyCartomanteAnim_->stop();
    heroArrivaCampoTendaAnim_->stop();
    heroIdleTendaAnim_->stop();
    manageStartingAnimTent();
    liftVeil(TENT_LIFT_SECONDS);
    checkItemsPickedUPInRoom(room);
    processGameProgress(Room::Tend);
}

void Level01::CampFireAssetsLevLoaded(const std::shared_ptr<Clip>& movie) {
    // Stays off until the walk-in ends. If the arrival was already seen there is no walk, and
    // processGameProgress() switches it on again.
    interaction(false);
    Clip& room = dynamic_cast<Clip&>(*movie->children().at(0));
    accattoneIdleAnim_ = &room.child("accattoneIdle");
    heroWalkInCampFireAnim_ = &room.child("heroArrivaCampoTenda");
    heroIdleCampFireAnim_ = &room.child("heroIdleCampFIre");
    accattoneIdleAnim_->stop();
    heroWalkInCampFireAnim_->stop();
    heroIdleCampFireAnim_->stop();
    // The beggar and the walk start half a second after the room has loaded, so the room is set up
    // by then.
    delayedCall(CAMP_FIRE_WALK_DELAY, {this, &Level01::manageStartingAnimCampFire});
    arrive(movie);
    checkItemsPickedUPInRoom(room);
    processGameProgress(Room::CampFire);
    liftVeil();
}

void Level01::inTheWoodsAssetsLevLoaded(const std::shared_ptr<Clip>& movie) {
    Clip& room = arrive(movie);
    checkItemsPickedUPInRoom(room);
    processGameProgress(Room::inTheWoods);
    liftVeil(TENT_LIFT_SECONDS);
}

/// Once for each room in a run, as it arrives.
void Level01::processGameProgress(std::string_view room) {
    using namespace Flag;
    // The table's rules come first, so that what the code below shows has the last word. The code
    // handles what depends on more than one flag.
    applyRules(rulesOf(room));
    if (room == Room::Tend) {
        if (has(LEV01_CARTOMANTE_INTRO)) {
            heroIdleTendaAnim_->play();
        }
        const bool solved = has(LEV01_BELLGAMEPUZZLE_SOLVED);
        for (const ProgressFlag part : {LEV01_BATACCHIO_USATO, LEV01_CAMPANELLA_USATA}) {
            // Adds to the count, so a second pass for the tent in one run would count the same
            // parts twice. With clapper and bell both placed and the game not won, the count
            // reaches 2 and the hammer's hotspot appears; with one of them it stays at 1. Once the
            // game is won, nothing is added.
            ringGamePieces_ += has(part) && !solved ? 1 : 0;
        }
        if (ringGamePieces_ >= 2 && !has(LEV01_MARTELLO_USATO)) {
            show("USE_martello", "dietroTendaDettaglio");
        }
        // The hammer was used but the game not won, so the game starts afresh.
        if (has(LEV01_MARTELLO_USATO) && !solved) {
            startBellHammerGame();
        }
    } else if (room == Room::CampFire && has(LEV01_CAMPFIRE_INTRO)) {
        everyFrame({this, &Level01::heroIdleCampFireOnEnterFrame});
        interaction(true);
    }
}

// Looks at the direct children of `scope` alone, which is why dissolvenzaANDsetVisibility() calls
// it again for a sub-view. The hotspot PICK_campanella stands for the item campanella: once that
// is picked up, the hotspot is hidden, and so is the clip named campanella beside it, if there is
// one.
void Level01::checkItemsPickedUPInRoom(const Clip& scope) const {
    constexpr std::string_view PICK = "PICK_";
    for (const auto& child : Children(scope.children())) {
        if (!child->name.starts_with(PICK)) {
            continue;
        }
        const std::string item = child->name.substr(PICK.size());
        if (main().achievements.isItemAlreadyPickedUp(iconOf(item))) {
            child->visible = false;
            if (DisplayObject* picture = scope.findChild(item)) {
                picture->visible = false;
            }
        }
    }
}

void Level01::dissolvenzaANDsetVisibility(std::string_view clip, bool visible,
                                          std::string_view father) {
    // Runs when the veil is down, after this method may have returned, so it carries its own
    // copies of the names instead of views of the caller's text.
    const auto atBlack = [this, clip = std::string(clip), visible, father = std::string(father)] {
        const Clip* holder =
            father.empty() ? &currentRoom() : currentRoom().findChild<Clip>(father);
        // If the father or the clip is not found, nothing changes, but the veil still lifts.
        if (Clip* found = holder != nullptr ? holder->findChild<Clip>(clip) : nullptr) {
            checkItemsPickedUPInRoom(*found);
            found->visible = visible;
        }
        liftVeil(SUB_VIEW_LIFT_SECONDS);
    };
    dropVeil({this, atBlack});
}

void Level01::manageStartingAnimTent() {
    if (!has(Flag::LEV01_CARTOMANTE_INTRO)) {
        play(Cue::walkingGrass);
        everyFrame({this, &Level01::heroArrivaCampoTendaEnterFrame});
    }
}

/// The beggar sways on every visit; the traveller walks in until he has once arrived.
void Level01::manageStartingAnimCampFire() {
    everyFrame({this, &Level01::accattoneOnEnterFrame});
    if (!has(Flag::LEV01_CAMPFIRE_INTRO)) {
        play(Cue::walkingGrass);
        everyFrame({this, &Level01::heroWalksInCampFireOnEnterFrame});
    }
}

void Level01::heroArrivaCampoTendaEnterFrame() {
    if (!hasArrived(*heroArrivaCampoTendaAnim_)) {
        return;
    }
    // Taken off before the dialog opens; otherwise the next frame would find the walk still at its
    // end and open the dialog again.
    stopEveryFrame({this, &Level01::heroArrivaCampoTendaEnterFrame});
    // Before the dialog, whose pages are turned by taps.
    interaction(true);
    callDialog("heroIntroTent-Level01", 0, {this, &Level01::tentIntroClosed});
}

void Level01::tentIntroClosed() {
    heroArrivaCampoTendaAnim_->visible = false;
    heroIdleTendaAnim_->visible = true;
    heroIdleTendaAnim_->play();
}

void Level01::heroWalksInCampFireOnEnterFrame() {
    if (!hasArrived(*heroWalkInCampFireAnim_)) {
        return;
    }
    stopEveryFrame({this, &Level01::heroWalksInCampFireOnEnterFrame});
    interaction(true);
    callDialog("heroIntroCampFire-Level01", 0, {this, &Level01::campFireIntroClosed});
}

// Swaps the walking hero for the idle one. The flag is set here and not on arrival, so the walk-in
// counts as seen only once its dialog has closed.
void Level01::campFireIntroClosed() {
    heroWalkInCampFireAnim_->visible = false;
    everyFrame({this, &Level01::heroIdleCampFireOnEnterFrame});
    heroIdleCampFireAnim_->visible = true;
    reached(Flag::LEV01_CAMPFIRE_INTRO);
}

// Swings to and fro between the first and the last frame: the direction is turned at either end
// before the step is taken.
void Level01::heroIdleCampFireOnEnterFrame() {
    Clip& idle = *heroIdleCampFireAnim_;
    if (idle.currentFrame() == idle.totalFrames()) {
        forward2_ = false;
    }
    if (idle.currentFrame() == 1) {
        forward2_ = true;
    }
    step(idle, forward2_);
}

// From frame 1 he goes to 25, back to 1 and to 25 again; the second arrival there lets him pass on
// to 105 and 145. From 145 he goes back to 105 and again to 145, and then starts over. Each
// arrival at 25 or 145 adds one to cycleCount_, which both turns share and which is therefore set
// back to 0 after the second.
void Level01::accattoneOnEnterFrame() {
    Clip& beggar = *accattoneIdleAnim_;
    const int frame = beggar.currentFrame();
    if (frame == BEGGAR_FIRST_TURN || frame == BEGGAR_LAST_TURN) {
        forward_ = false;
        if (++cycleCount_ == BEGGAR_SWEEPS) {
            if (frame == BEGGAR_LAST_TURN) {
                // The step at the end still follows, so the next frame seen is 2.
                beggar.goToFrame(1);
            }
            forward_ = true;
            cycleCount_ = 0;
        }
    } else if (frame == 1 || frame == BEGGAR_SECOND_BEGINNING) {
        forward_ = true;
    }
    step(beggar, forward_);
}

} // namespace larkmoor::episodes::embermarch
