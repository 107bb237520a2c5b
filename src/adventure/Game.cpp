/*
 * Builds the start menu in small steps once its pictures have loaded, then switches between the
 * menu and the two sections. startGame() makes a new overlay and item column each time, while the
 * sections' containers are made or loaded once and put back on later starts. Returning to the menu
 * detaches the container and drops the overlay, and a null _gui is what marks that no section is
 * running. Dialogs and other owners hide the area or raise the frame rate through lists of claims,
 * which applyClaims() turns into the actual state.
 */
#include "adventure/Game.hpp"

#include "adventure/Achievements.hpp"
#include "adventure/DialogManager.hpp"
#include "adventure/DrawQuality.hpp"
#include "adventure/ExtraChapters.hpp"
#include "adventure/GameAudio.hpp"
#include "adventure/LanguageManager.hpp"
#include "adventure/LevelContainer.hpp"
#include "adventure/StartMenu.hpp"
#include "adventure/guiMC.hpp"
#include "adventure/windows/HelpMC.hpp"
#include "launcher/Loading.hpp"
#include "launcher/Outreach.hpp"
#include "launcher/QuillmoorCrossProm.hpp"
#include "platform/assets/Library.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/Services.hpp"

#include <utility>

namespace larkmoor {

namespace {

constexpr std::string_view BORDER = "_contornoGioco"; ///< the frame round the game
// The last step is included, so there are ten calls, 0 to 9. Steps 2 and 4 have no case and do
// nothing.
constexpr int LAST_START_UP_STEP = 9;
constexpr double PARKED_X = 900;

Loading& launcher() {
    return *Loading::getInstance();
}

void setClaim(std::vector<Watched<Owner>>& claimants, Owner& who, bool claims) {
    // Any earlier claim goes first, so an owner counts once however often it asks. A dialog asks
    // for smooth frames at every line and withdraws with a single call.
    std::erase_if(claimants, [&](const auto& claimant) { return claimant.get() == &who; });
    if (claims) {
        claimants.emplace_back(&who);
    }
}

} // namespace

Game::Game() {
    whenJoined({this, &Game::inseritoInStage});
}

void Game::inseritoInStage() {
    recordInstance();
    launcher().loadPictures(AssetKey::STARTUP_MENU, StartMenu::PICTURE_COUNT,
                            {this, &Game::picturesLoaded});
}

void Game::picturesLoaded(const Children& pictures) {
    // The pictures are captured by value because the steps run on later ticks, after this call has
    // returned.
    splitJobInFrames(LAST_START_UP_STEP,
                     {this, [this, pictures](int step) { addAssets2Stage(step, pictures); }});
}

void Game::addAssets2Stage(int step, const Children& pictures) {
    using namespace StartMenu;
    switch (step) {
    case 0:
        DrawQuality::init(run().services().device.screenWidth);
        addChild(gameContainer);
        break;
    case 1:
        child(BORDER).setTakesTaps(false);
        child(BORDER).addChildAt(pictures[FRAME], 0);
        break;
    case 3:
        _gameCenter.initGameCenter();
        break;
    case 5:
        // Must exist before step 6 starts listening to the menu, since a tap there can reach
        // startGame(), which adds it to the stage.
        gameDialogManager = makeSymbol<DialogManager>("DialogManager");
        break;
    case 6:
        startMenu().listen(events::TAP, {this, &Game::menuClickHandler});
        startMenu().addChildAt(pictures[BACKGROUND], 0);
        startMenu().child("_showAchievementsBTN").visible = _gameCenter.isSupported();
        break;
    case 7:
        dressButton(startMenu(), "_reloadedBTN", pictures[CHAPTERS_BUTTON]);
        break;
    case 8:
        dressButton(startMenu(), "_originalBTN", pictures[ADVENTURE_BUTTON]);
        dressButton(startMenu(), "_resetProgress", pictures[RESET_BUTTON]);
        addHomeButton(startMenu());
        break;
    case LAST_START_UP_STEP:
        // Belongs in the last step, because startGame() relies on what the earlier ones have
        // built.
        if (!Achievements::has(Flag::LEV01_GUARDIA_CHIAMATA)) {
            startGame(GameSection::Adventure); // a new player goes straight in
        }
        delayedCall(2, {this, [] { launcher().showLoading(false); }});
        break;
    default:
        break;
    }
}

void Game::menuClickHandler(Event& tap) {
    // One listener serves the whole menu and tells the buttons apart by name; a tap on anything
    // else falls through.
    const std::string& tapped = tap.target->name;
    if (tapped == "_originalBTN") {
        startGame(GameSection::Adventure);
    } else if (tapped == "_reloadedBTN") {
        startGame(GameSection::ExtraChapters);
    } else if (tapped == "_resetProgress") {
        addChild(makeSymbol("WindowReset"));
        startMenu().setTakesTaps(false);
    } else if (tapped == "_showAchievementsBTN") {
        _gameCenter.showAchievements();
    } else if (tapped == "_homeBTN") {
        launcher().goBackToInitialMenu();
    } else if (tapped == "_downloadMirehaunt") {
        openLink("links/mirehaunt");
    } else if (tapped == "_subscriptionPlan") {
        // The window is made at the first tap and kept; later taps only make it visible again.
        if (!subscriptionWindow_) {
            subscriptionWindow_ = shared(addChild(makeSymbol("SubscriptionWinPromoLK")));
        }
        subscriptionWindow_->visible = true;
    }
}

void Game::startGame(GameSection section) {
    const bool isAdventure = section == GameSection::Adventure;
    // Set before anything is built, because isPlaying() and the choice of the item key in
    // Achievements depend on it.
    gameSection = section;
    startMenu().visible = false;
    launcher()._analytics.registerGameSection(isAdventure ? "LK1_LARKMOOR" : "LK2_LARKMOOR");
    logLine("START GAME!!");

    LanguageManager::init();
    _gui = shared(addChild(makeSymbol<guiMC>("guiMC")));
    _inventario = shared(_gui->inventarioMC());
    _inventario->init();
    // Added after the new overlay, and the frame raised after that, to keep the order of the
    // layers on every start.
    addChild(gameDialogManager);
    child(BORDER).raise();
    // The previous column may have gone with the assignment above, and its claims with it, so the
    // area and the frame rate are worked out afresh.
    applyClaims();

    isAdventure ? startGameLevelOriginal() : startGameLevelExtra();
    // Requests left waiting when this section was last quit can run now that isPlaying() holds for
    // it again.
    gameDialogManager->startNextDialog();
}

void Game::startGameLevelOriginal() {
    logLine("{} Game Original", gameLevel ? "Restart" : "Load");
    // The container survives a return to the menu, so a restart only has to show the new column
    // and attach the container again.
    if (gameLevel) {
        _inventario->visible = true;
    } else {
        gameLevel = makeSymbol<LevelContainer>("LevelContainer");
        gameLevel->name = "_gameLevelOriginal";
    }
    gameContainer->addChild(gameLevel);
}

void Game::startGameLevelExtra() {
    logLine("{} Game Reloaded", extraChapters_ ? "Restart" : "Load");
    extraChapters_
        ? enterExtraChapters()
        : loadFirstChild(AssetKey::LEVEL_EXTRA, extraChapters_, &Game::enterExtraChapters);
}

void Game::enterExtraChapters() {
    gameContainer->addChild(extraChapters_);
    // Handed over at each entry because startGame() has just replaced the column. The overlay and
    // the cross-promotion come as functions, which read the members at the time of the call and so
    // follow them when they are cleared or filled later. gameDebugMode is copied, so a change
    // reaches the chapters only at the next entry.
    extraChapters_->initFunctions({
        .callDialog = {gameDialogManager.get(), &DialogManager::callDialog},
        .reproduceSound = {this, playSound},
        ._inventario = _inventario.get(),
        ._gui = [this] { return _gui.get(); },
        ._crossProm = [this] { return _crossProm.get(); },
        .gameDebugMode = gameDebugMode,
        .showWalkThrough = {this, &Game::showWalkThrough},
        .ask4Review = {this, &Game::achievementWindow},
        .gameCenterAchievement = {&_gameCenter, &LKGameCenter::reportAchievement},
    });
    _inventario->visible = true;
}

template <class T>
void Game::loadFirstChild(std::string_view key, std::shared_ptr<T>& into, void (Game::*next)()) {
    // The loading ends after this call has returned, so `into` must outlive it; the callers pass
    // fields of this object. An empty movie or a first child of another type leaves `into` null
    // and reports a failed load. A caller may name itself as `next`: on its second run the field
    // is filled, and it takes the other branch.
    launcher().loadAsset(
        key, {this, [this, key, &into, next](const std::shared_ptr<Clip>& root) {
                  into = root->children().empty()
                             ? nullptr
                             : std::dynamic_pointer_cast<T>(root->children().front());
                  if (into) {
                      (this->*next)();
                  } else {
                      logLine("The movie of {} does not begin with the clip that it should", key);
                      launcher().loadFailed();
                  }
              }});
}

void Game::hideGameArea(Owner& who, bool hide) {
    setClaim(hiding_, who, hide);
    applyClaims();
}

void Game::smoothFrames(Owner& who, bool smooth) {
    setClaim(smoothing_, who, smooth);
    applyClaims();
}

/// A claim lapses with whoever made it, such as a column dropped in the middle of an animation.
void Game::applyClaims() {
    // Drops the claimants that no longer exist, which Watched reports as false.
    std::erase_if(hiding_, std::logical_not());
    std::erase_if(smoothing_, std::logical_not());
    gameContainer->visible = hiding_.empty();
    // With two claims on the area, withdrawing one leaves it hidden at 900; only when the second
    // goes does it return to 0.
    gameContainer->x = hiding_.empty() ? 0 : PARKED_X;
    run().clock().setFrameRate(smoothing_.empty() ? USUAL_FRAME_RATE : SMOOTH_FRAME_RATE);
}

void Game::achievementWindow() {
    logLine("Call Review");
    addChild(makeSymbol("ProgressAchievedWindow")).name = "progressWindow";
    // Reads the flag and clears it in one step, so later windows open without asking.
    if (std::exchange(mayAskForReview_, false)) {
        logLine("State: {}", nameOf(run().services().rating.state()));
        askReview();
    }
}

void Game::showWalkThrough() {
    if (_walkThrough) {
        addChild(_walkThrough).init();
    } else {
        launcher()._analytics.getShowHintsValue();
        loadFirstChild(AssetKey::HELP_ASSET, _walkThrough, &Game::showWalkThrough);
    }
}

void Game::showCrossProm() {
    if (_crossProm) {
        addChild(_crossProm);
    } else {
        loadFirstChild(AssetKey::CROSS_PROM_ASSET, _crossProm, &Game::showCrossProm);
    }
}

void Game::removeGameLevel() {
    // Has to be checked before originalGameCompleted(), which clears _gui.
    if (_gui) {
        GameAudio::getInstance()->audioOFF();
    }
    originalGameCompleted();
}

void Game::originalGameCompleted() {
    // Only detaches the section's container: gameLevel and extraChapters_ still own theirs, so a
    // later start finds them as they were.
    gameContainer->removeChildren();
    if (_gui) {
        // _gui is null before the overlay leaves the stage, so whatever runs during the removal
        // already finds no section in play.
        std::exchange(_gui, nullptr)->removeFromParent();
    }
    startMenu().visible = true;
}

} // namespace larkmoor
