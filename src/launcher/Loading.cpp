/*
 * Starts the launcher and brings the player back to the menu. On joining the stage it sets up the
 * services, then loads the screen movies one after another, and initializeGame builds the menu
 * once all are there. From then on the home button and failed loads both lead to
 * goBackToInitialMenu. The overlay and the menu come into being along this chain, and the methods
 * that use them do not check for them.
 */
#include "launcher/Loading.hpp"

#include "launcher/Outreach.hpp"
#include "launcher/ProgressStore.hpp"
#include "launcher/tutorial/TutorialMC.hpp"
#include "platform/assets/AssetFolder.hpp"
#include "platform/assets/Loader.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/SoundBoard.hpp"
#include "platform/time/Clock.hpp"

namespace larkmoor {

namespace {

// One row of the start-up chain: the file, the clip to take from its root, and the member of
// Screens that keeps it.
struct ScreenMovie {
    std::string_view file;
    std::string_view clipName;
    std::shared_ptr<Clip> Screens::*field;
};

/// In the order of loading.
constexpr std::array SCREEN_MOVIES{
    ScreenMovie{"Larkmoor_LOADINGMC", "mainLoaderMC", &Screens::mainLoaderMC},
    ScreenMovie{"Larkmoor_MAINGAMESMENU", "mainLKGameMenu", &Screens::mainLKGameMenu},
    ScreenMovie{"Larkmoor_COVERIMAGE", "coverGameMC", &Screens::coverGameMC},
    ScreenMovie{"Larkmoor_HOMEBTN", "homeBTN", &Screens::homeBTN},
    ScreenMovie{"Larkmoor_BLOG", "_sidePanel", &Screens::_sidePanel},
    ScreenMovie{"Larkmoor_TUTORIAL", "_tutAssets", &Screens::_tutAssets},
};

constexpr double PAUSE_BETWEEN_MOVIES = 0.1;

} // namespace

Loading::Loading() {
    whenJoined({this, &Loading::inseritoInStage});
}

void Loading::inseritoInStage() {
    recordInstance();
    _analytics.init();
    _pushNotifications.init();
    StoreRating& rating = run().services().rating;
    rating.setApplicationIds(run().settings()["applicationId/android"],
                             run().settings()["applicationId/ios"]);
    rating.countLaunch();

    openedForTheFirstTime_ = savedAchievements().empty();
    if (savedAchievements().has(Flag::LEV01_GUARDIA_COLPITA.key)) {
        askReview();
    }
    goAndLoadInitialAssets();
}

void Loading::goAndLoadInitialAssets() {
    loadMovie(assetPath(SCREEN_MOVIES.at(screensLoaded_).file),
              {this, &Loading::onLoadingInitialAssetCompleted});
}

void Loading::onLoadingInitialAssetCompleted(const std::shared_ptr<Clip>& root) {
    const ScreenMovie& movie = SCREEN_MOVIES.at(screensLoaded_++);
    Clip* clip = root ? root->findChild<Clip>(movie.clipName) : nullptr;
    if (clip == nullptr) {
        logLine("Larkmoor cannot start without {}", assetPath(movie.file));
        run().services().application.quit(1);
        return;
    }
    screens_.*movie.field = shared(addChild(shared(*clip)));
    // The first row must be the movie with the hourglass, because loaderManager below uses busy_
    // at every arrival.
    if (!busy_) {
        busy_.emplace(screens_.mainLoaderMC);
    }
    loaderManager(true);

    if (screensLoaded_ < SCREEN_MOVIES.size()) {
        delayedCall(PAUSE_BETWEEN_MOVIES, {this, &Loading::goAndLoadInitialAssets});
    } else {
        initializeGame();
    }
}

void Loading::initializeGame() {
    addChild(screens_.coverGameMC).setTakesTaps(false);
    menu_.emplace(*this, screens_, openedForTheFirstTime_);
    // The menu takes taps only once the tutorial calls back, and the callback points into menu_,
    // which must therefore exist by now.
    TutorialMC({&*menu_, &GamesMenu::activateMainMenu}, screens_._tutAssets).init();

    Clip& home = *screens_.homeBTN;
    home.moveTo({home.width() / 2, home.height() / 2});
    home.listen(events::TAP, {this, &Loading::homeBtnHandler});
    loaderManager(false);
}

void Loading::homeBtnHandler(Event& tap) {
    tap.target->name == "helpIcon" ? sections_.showEpisodeHelp() : goBackToInitialMenu();
}

void Loading::goBackToInitialMenu() {
    sections_.leave();
    // The order of adding sets the layers, with the cover last. It also brings back the side
    // panel, which an opened sub-menu had taken off.
    addChild(screens_.mainLKGameMenu);
    addChild(screens_._sidePanel);
    addChild(screens_.coverGameMC);
    run().sounds().stopAll();
    menu_->showAgain();
}

void Loading::loadFailed() {
    sections_.discardOpenSection();
    // This also gives the launcher its taps back, which the loading screen had taken.
    assets_.cancel();
    loaderManager(false);
    run().clock().setFrameRate(USUAL_FRAME_RATE);
    goBackToInitialMenu();
}

void Loading::loadPictures(std::string_view key, std::size_t count,
                           Bound<const Children&> callBack) {
    // The key is captured as a view, so its characters must outlive the load, as the AssetKey
    // literals do. The root is not null here: AssetService turns a failed load into loadFailed
    // itself.
    const auto arrived = [this, key, count, callBack](const std::shared_ptr<Clip>& root) {
        // With a count of 3, a movie of four pictures hands over all four, and one of two fails
        // the load.
        if (root->children().size() >= count) {
            callBack(root->children());
        } else {
            logLine("The movie of {} has fewer than {} pictures", key, count);
            loadFailed();
        }
    };
    loadAsset(key, {this, arrived}, {.hideLoadingOnYourOwn = true});
}

void Loading::loaderManager(bool show, std::string_view messageMan) {
    if (show) {
        busy_->show(messageMan == "ADS" ? BusyOverlay::Mode::Pulse : BusyOverlay::Mode::Step);
    } else {
        busy_->hide();
    }
}

} // namespace larkmoor
