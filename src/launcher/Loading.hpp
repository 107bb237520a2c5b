#pragma once

#include "launcher/AssetKeys.hpp"
#include "launcher/AssetService.hpp"
#include "launcher/BusyOverlay.hpp"
#include "launcher/GamesMenu.hpp"
#include "launcher/Sections.hpp"
#include "launcher/ServiceHooks.hpp"
#include "platform/Run.hpp"

namespace larkmoor {

/// The launcher: it loads its screens, shows the games menu, and is the one object that every game
/// can reach. Its children are the layers of the whole screen.
class Loading : public Container, public SingleInstance<Loading> {
public:
    Loading();

    Analytics _analytics;
    PushNotificationsLK _pushNotifications;
    /// The last progress mark.
    std::string lastAchievement = "Menu";

    /// Hides whatever is being played, stops all sound and shows the games menu, one icon further
    /// on.
    void goBackToInitialMenu();

    /// For a section that cannot load what it needs. It is thrown away, the player is back in the
    /// games menu, and opening it again starts it afresh from its saved progress.
    void loadFailed();

    /// The busy overlay. With "ADS" the hourglass pulses; any other message turns it a step.
    void loaderManager(bool show, std::string_view messageMan = "");

    void loadAsset(std::string_view key, Arrival<Clip> callBack, LoadOptions options = {}) {
        assets_.loadAsset(key, std::move(callBack), options);
    }
    /// Loads a movie whose root holds `count` pictures or more, and hands those over at arrival.
    /// The caller ends the loading screen.
    void loadPictures(std::string_view key, std::size_t count, Bound<const Children&> callBack);
    /// While the loading screen shows, nothing in the launcher takes taps.
    void showLoading(bool show) { assets_.showLoading(show); }

    /// Both do nothing. The mystery-room demo is handed them.
    void removeLoadingMC() {}
    void deleteMovie() {}

    Sections& sections() { return sections_; }

private:
    void inseritoInStage();
    void goAndLoadInitialAssets();
    void onLoadingInitialAssetCompleted(const std::shared_ptr<Clip>& root);
    void initializeGame();
    void homeBtnHandler(Event& tap);

    Screens screens_;
    std::size_t screensLoaded_ = 0;
    bool openedForTheFirstTime_ = true;
    AssetService assets_{*this};
    Sections sections_{*this, screens_};
    std::optional<BusyOverlay> busy_;
    std::optional<GamesMenu> menu_;
};

} // namespace larkmoor
