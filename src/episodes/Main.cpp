/*
 * Builds an episode in stages and then routes its taps. Joining the stage starts the load of the
 * interface movie, and loadedGui makes the layers from it, restores the saved items and starts the
 * story. From then on clickHandler passes each tap that it lets through to processClick, which
 * reads the clip's name and calls the dialogs, the bar or the story.
 */
#include "episodes/Main.hpp"

#include "episodes/HelpMC.hpp"
#include "episodes/Level.hpp"
#include "launcher/Loading.hpp"
#include "platform/assets/AssetFolder.hpp"
#include "story/Pictures.hpp"

#include <utility>

namespace larkmoor::episodes {

Main::Main(EpisodeTables episodeTables) : tables(std::move(episodeTables)) {
    name = tables.name;
    whenJoined({this, &Main::inseritoInStage});
}

void Main::inseritoInStage() {
    listen(events::TAP, {this, &Main::clickHandler});
    loader.loadAsset(tables.interfaceKey, {this, &Main::loadedGui}, AssetLoader::Indicator::Busy);
}

void Main::loadedGui(const std::shared_ptr<Clip>& movie) {
    const Children assets = movie->children();
    levManager = &addChild(std::make_shared<Container>());
    // The movie's second child is the bar's art and its first the dialogs'. The bar is added
    // first, so that dialogs lie over it.
    inventory = &addChild(std::make_shared<Inventory>(*this, assets.at(1)));
    dialogs = &addChild(std::make_shared<Dialogs>(*this, assets.at(0)));
    animations = &addChild(std::make_shared<Container>());

    // The saved items need the bar to exist, and the story must find them there when it starts.
    achievements.init();
    currentLev_ = makeLevel();
    currentLev_->init();
}

void Main::showHelpWIN() {
    if (helpWindow_) {
        // Until the window has loaded, repeated calls ask for it just once. helpLoaded then calls
        // this method again, which takes this branch.
        addChild(helpWindow_).init();
    } else if (!tables.helpKey.empty() && !std::exchange(helpRequested_, true)) {
        loader.loadAsset(tables.helpKey, {this, &Main::helpLoaded}, AssetLoader::Indicator::Busy);
    }
}

void Main::helpLoaded(const std::shared_ptr<Clip>& movie) {
    helpWindow_ = std::make_shared<HelpMC>(shared(*movie->children().at(0)));
    showHelpWIN();
    loaderManager(false);
}

void Main::loaderManager(bool show) const {
    if (tables.reportsToLauncher) {
        // An episode that is not visible passes false even when asked to show the hourglass, so it
        // cannot put one over another screen.
        Loading::getInstance()->loaderManager(show && visible);
    }
}

void Main::loadFailed() {
    // Discarding the episode may release its last owner, so this reference keeps it alive until
    // the method ends.
    const auto keptUntilReturn = shared(*this);
    Loading& launcher = *Loading::getInstance();
    visible ? launcher.loadFailed() : launcher.sections().discard(*this);
}

std::string Main::pathOf(std::string_view file) const {
    return assetPath(tables.name).append("/").append(file);
}

std::shared_ptr<Bitmap> Main::blurredStill(double blur) {
    const bool showsDialog = std::exchange(dialogs->visible, false);
    if (helpWindow_) {
        helpWindow_->visible = false;
    }
    auto still = larkmoor::blurredStill(*this, blur, BLACK);
    if (helpWindow_) {
        // The window is opened by adding it as a child and not by this flag, so the flag can
        // simply be set back to true.
        helpWindow_->visible = true;
    }
    dialogs->visible = showsDialog;
    return still;
}

void Main::clickHandler(Event& tap) {
    // The tap is stopped before the check, so it goes no further even while interaction is off.
    tap.stop();
    if (interactionActivated) {
        // Merging two items takes the tapped icon out of the bar, so the clip is held until its
        // tap has been dealt with.
        processClick(*shared(*tap.target));
    }
}

/// A hotspot's name is an action and its argument, joined by the first "_".
void Main::processClick(DisplayObject& itemClicked) {
    // "USE_old_key" gives the action "USE" and the argument "old_key". A name without "_", or with
    // an action not listed below, does nothing.
    const std::size_t joint = itemClicked.name.find('_');
    if (joint == std::string::npos) {
        return;
    }
    const std::string action = itemClicked.name.substr(0, joint);
    const std::string what = itemClicked.name.substr(joint + 1);
    if (action == "DIALOG") {
        dialogs->clickManager(what);
    } else if (action == "INVENTORY") {
        inventory->selectIcon(iconOf(what));
    } else if (action == "PICK") {
        pick(itemClicked, what);
    } else if (action == "USE") {
        use(itemClicked, what);
    } else if (action == "CUSTOM") {
        currentLev_->customActivity(what);
    } else if (action == "GO2ROOM") {
        currentLev_->goToRoom(what);
    }
}

void Main::pick(DisplayObject& hotspot, const std::string& item) {
    audio.reproduceSound(EngineCue::objectFound);
    currentLev_->pickActivity(item);
    hotspot.visible = false;
    // The hotspot "PICK_rope" hides a sibling called "rope", if there is one.
    if (DisplayObject* picture = hotspot.parent()->findChild(item)) {
        picture->visible = false;
    }
    inventory->activateIcon(iconOf(item));
}

void Main::use(DisplayObject& hotspot, const std::string& item) {
    if (inventory->thisItemCanBeUsed(item)) {
        audio.reproduceSound(EngineCue::foundSolution);
        hotspot.visible = false;
        // The item has left the bar by now, so progress that the story saves in this call no
        // longer includes it.
        currentLev_->itemUsedActivity(item);
    } else {
        currentLev_->tryToUseActivity(item);
    }
}

} // namespace larkmoor::episodes
