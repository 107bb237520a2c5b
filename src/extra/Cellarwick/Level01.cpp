/*
 * Runs the start of the story, its changes of room and the helpers that its steps share. init()
 * loads the intro, the comic and the cell in a chain, each callback asking for the next; the intro
 * then plays over the cell unless its flag is saved. A room that is loaded or shown again takes
 * its look from processGameProgress(), which works from the saved steps. The flip-book helpers
 * play cut-scenes, and their callbacks give items and save flags.
 */
#include "extra/Cellarwick/Level01.hpp"

#include "extra/Cellarwick/Cues.hpp"
#include "extra/Cellarwick/Flags.hpp"
#include "extra/Cellarwick/Items.hpp"
#include "extra/Cellarwick/SavedState.hpp"
#include "extra/Cellarwick/Tables.hpp"
#include "platform/time/Tweens.hpp"

namespace larkmoor::episodes::cellarwick {

namespace {

constexpr auto BUSY = AssetLoader::Indicator::Busy;

// The movie's first child has to be a Clip: the cast is to a reference, so it throws on any other
// type.
std::shared_ptr<Clip> firstClipOf(const Clip& movie) {
    return shared(dynamic_cast<Clip&>(*movie.children().at(0)));
}

} // namespace

void Level01::init() {
    main().loader.loadAsset(AssetKey::LK3_INTRO, {this, &Level01::introVideoLoaded}, BUSY);
}

void Level01::introVideoLoaded(const std::shared_ptr<Clip>& movie) {
    introMC_ = firstClipOf(*movie);
    introMC_->stop();
    main().loader.loadAsset(AssetKey::LK3_COMIC, {this, &Level01::comicLoaded}, BUSY);
}

void Level01::comicLoaded(const std::shared_ptr<Clip>& movie) {
    comicMC_ = firstClipOf(*movie);
    main().loader.loadAsset(AssetKey::LK3_TOTALE, {this, &Level01::cellLoaded}, BUSY);
}

void Level01::cellLoaded(const std::shared_ptr<Clip>& cell) {
    cell->name = Room::Totale;
    addRoom(cell);
    hints_.emplace(*cell, *main().inventory).spillaGlow(!has(Flag::LEV01_CATENE_SCIOLTE));
    processGameProgress();
    if (!has(Flag::LEV01_INTRO_VISTA)) {
        main().levManager->addChild(introMC_);
        liftVeil(1.5, {this, &Level01::startIntro});
    }
    main().loaderManager(false);
}

void Level01::startIntro() {
    play(Cue::introDrums);
    introMC_->play();
    delayedCall(4, {this, &Level01::dissolveIntro2Lev});
}

// The step is saved as the fade starts, so a run that ends during those two seconds does not bring
// the intro back.
void Level01::dissolveIntro2Lev() {
    tween(*introMC_, 2, {.alpha = 0}, {.then = {this, &Level01::removeIntro}});
    reached(Flag::LEV01_INTRO_VISTA);
}

void Level01::removeIntro() {
    introMC_->removeFromParent();
    introMC_.reset();
    play(Cue::ghostReverieTheme);
}

void Level01::startComic() {
    hide("CUSTOM_introComic");
    comicPlayer_.init(main().levManager->addChild(comicMC_), {this, &Level01::introComicFinished});
}

void Level01::introComicFinished() {
    comicMC_->removeFromParent();
    hints_->pointAtPin();
}

void Level01::loadRoom(const std::string& room) {
    const auto arrived = [this, room](const std::shared_ptr<Clip>& layers) {
        layers->name = room;
        addRoom(layers);
        processGameProgress();
        liftVeil();
    };
    main().loader.loadAsset(room, {this, arrived});
}

/// Gives the room on screen the look that the saved progress calls for.
void Level01::processGameProgress() {
    hide("uccelloSuFinestra"); // the one step that can be undone: the bird may have flown off
    // The rules are looked up by the room's name, so both loaders set it before they get here.
    applyRules(rulesOf(currentRoom().name));

    // The stone and the bone have no flags of their own, but are saved along with other steps.
    if (main().inventory->heldIcon(iconOf(Item::pietra)) != nullptr) {
        hide("CUSTOM_pietre");
    }
    if (main().inventory->heldIcon(iconOf(Item::femore)) != nullptr) {
        hide("PICK_femore");
        hide("femore");
    }
}

void Level01::flipBook(std::string_view key, Callback callBack) {
    std::make_shared<GameAnimation>(main(), key)->startAnim(std::move(callBack));
}

void Level01::keptFlipBook(std::string_view key, Callback callBack) {
    // A reference to the map's own slot, so that a new player is stored for the next call. The map
    // holds mere views as keys, so the text behind one must outlive it, as a literal does.
    std::shared_ptr<GameAnimation>& player = keptFlipBooks_[key];
    if (!player) {
        player = std::make_shared<GameAnimation>(main(), key);
    }
    player->startAnim(std::move(callBack));
}

// The flag goes first, because the room's look is worked out from the saved steps.
void Level01::reachAndShow(ProgressFlag flag) {
    reached(flag);
    processGameProgress();
}

Callback Level01::thenGain(std::string_view item, ProgressFlag flag) {
    return {this, [this, item, flag] {
                give(item);
                reachAndShow(flag);
            }};
}

} // namespace larkmoor::episodes::cellarwick
