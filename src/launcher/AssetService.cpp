/*
 * Loads a movie by key while the loading screen is up. The first load goes through startLoading,
 * addLoaderBG and addLoaderGears before request fetches the movie; once the gears exist, loads go
 * straight to request. The outcome of a request meets in onComplete, which runs the caller's
 * callback or gives up through Loading::loadFailed. The current Load owns the waits, so replacing
 * or resetting it ends them.
 */
#include "launcher/AssetService.hpp"

#include "launcher/AssetKeys.hpp"
#include "launcher/Loading.hpp"
#include "platform/assets/AssetFolder.hpp"
#include "platform/assets/Loader.hpp"
#include "platform/core/Log.hpp"
#include "platform/time/Clock.hpp"

namespace larkmoor {

namespace {

constexpr double PHASE_SECONDS = 1;
constexpr double GEAR_DEGREES_PER_FRAME = 2;

} // namespace

void AssetService::loadAsset(std::string_view key, Arrival<Clip> callBack, LoadOptions options) {
    options_ = options;
    load_ = std::make_shared<Load>();
    load_->key = key;
    load_->loadingFinished = std::move(callBack);
    // The gears come last in the building, so without them the screen is unfinished, even if an
    // earlier load had begun it.
    loadMC_ ? request() : startLoading();
}

void AssetService::startLoading() {
    launcher_.setTakesTaps(false);
    loadMovie(
        assetPath("Loading"),
        {load_.get(), [this](const std::shared_ptr<Clip>& movie) {
             if (movie) {
                 delayedCall(PHASE_SECONDS, {load_.get(), [this, movie] { addLoaderBG(movie); }});
             } else {
                 launcher_.loadFailed();
             }
         }});
}

void AssetService::addLoaderBG(const std::shared_ptr<Clip>& movie) {
    // A first load that was replaced half-way may have left a background; it is used again.
    if (!loadingIMGBG_) {
        loadingIMGBG_ = std::make_shared<Bitmap>(STAGE_WIDTH, STAGE_HEIGHT);
        loadingIMGBG_->data->draw(movie->child("_loadingMC"));
    }
    launcher_.addChild(loadingIMGBG_).visible = true;
    delayedCall(PHASE_SECONDS, {load_.get(), [this, movie] { addLoaderGears(movie); }});
}

void AssetService::addLoaderGears(const std::shared_ptr<Clip>& movie) {
    loadMC_ = shared(movie->child("_loadingGears"));
    launcher_.addChild(loadMC_).moveTo(STAGE_CENTRE);
    request();
}

void AssetService::request() {
    launcher_._analytics.performanceTracking("Loading: " + load_->key);
    showLoading(true);
    const Arrival<Clip> arrived{load_.get(), [this](const auto& root) { onComplete(root); }};
    if (const auto path = movieForKey(load_->key)) {
        loadMovie(*path, arrived);
    } else {
        logLine("There is no asset with the key \"{}\"", load_->key);
        // An unknown key fails like a missing movie, by a null root, but only after LOAD_SECONDS.
        delayedCall(LOAD_SECONDS, {this, [arrived] { arrived(nullptr); }});
    }
}

void AssetService::onComplete(const std::shared_ptr<Clip>& root) {
    if (!root) {
        // loadFailed cancels the load, so load_ is empty from here on.
        launcher_.loadFailed();
    } else if (options_.hideLoadingOnYourOwn) {
        load_->loadingFinished(root);
    } else {
        delayedCall(PHASE_SECONDS, {load_.get(), [this, root] {
                                        // The screen goes before the callback runs: a callback
                                        // that starts another load would otherwise have its new
                                        // screen taken away.
                                        showLoading(false);
                                        load_->loadingFinished(root);
                                    }});
    }
    launcher_._analytics.performanceTracking("STOP");
}

void AssetService::showLoading(bool show) {
    launcher_.setTakesTaps(!show);
    const Callback gearTurner{this, &AssetService::turnGears};
    show ? everyFrame(gearTurner) : stopEveryFrame(gearTurner);
    if (loadMC_) {
        loadMC_->visible = show;
    }
    // Showing never hides the background: the very first load keeps the one that was just put up.
    const bool wantsBackground = !options_.hideLoadingOnYourOwn && options_.showLoadingBG;
    if (loadingIMGBG_ && (!show || wantsBackground)) {
        loadingIMGBG_->visible = show;
    }
    // Hiding brings the adventure back whatever the options say, while showing hides it only with
    // showLoadingBG. With both options true, showing hides the adventure but leaves the background
    // as it was.
    if (!show || options_.showLoadingBG) {
        launcher_.sections().showAdventure(!show);
    }
}

void AssetService::cancel() {
    load_.reset();
    showLoading(false);
}

void AssetService::turnGears() {
    if (loadMC_) {
        loadMC_->child("bigGear").rotation += GEAR_DEGREES_PER_FRAME;
        loadMC_->child("smallGear").rotation -= GEAR_DEGREES_PER_FRAME;
    }
}

} // namespace larkmoor
