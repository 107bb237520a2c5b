#pragma once

#include "platform/assets/Loader.hpp"

namespace larkmoor {

class Loading;

struct LoadOptions {
    /// The callback runs at arrival, and the caller ends the loading screen with
    /// `showLoading(false)`. Otherwise the screen goes a second after arrival, and then the
    /// callback runs.
    bool hideLoadingOnYourOwn = false;
    /// The load hides the main adventure, and may show the loading screen's background.
    bool showLoadingBG = true;
};

/// Loads movies by key behind the loading screen, one at a time: a new load replaces one that is
/// under way. The first load builds the screen, which takes two seconds.
class AssetService : public Owner {
public:
    explicit AssetService(Loading& launcher) : launcher_(launcher) {}

    /// If the movie cannot be had, the callback never runs and the player is back in the games
    /// menu.
    void loadAsset(std::string_view key, Arrival<Clip> callBack, LoadOptions options);
    void showLoading(bool show);
    /// Forgets the load under way, and takes the screen away.
    void cancel();

private:
    /// All that waits on behalf of a load is bound to it, and so ends with it.
    struct Load : Owner {
        std::string key;
        Arrival<Clip> loadingFinished;
    };

    void startLoading();
    void addLoaderBG(const std::shared_ptr<Clip>& movie);
    void addLoaderGears(const std::shared_ptr<Clip>& movie);
    void request();
    void onComplete(const std::shared_ptr<Clip>& root);
    void turnGears();

    Loading& launcher_;
    std::shared_ptr<Load> load_;
    LoadOptions options_;
    std::shared_ptr<Bitmap> loadingIMGBG_;
    std::shared_ptr<Clip> loadMC_; ///< the gears
};

} // namespace larkmoor
