#pragma once

#include "launcher/Carousel.hpp"
#include "launcher/Screens.hpp"

namespace larkmoor {

class Loading;

/// The home screen: the carousel of sections, the rank badge, the side panel and the episodes'
/// sub-menus.
class GamesMenu : public Owner {
public:
    /// On a first launch the arrows are hidden, which leads a new player into the main adventure.
    GamesMenu(Loading& launcher, const Screens& screens, bool isFirstLaunch);

    /// From now on it takes taps.
    void activateMainMenu();
    /// The player has come back from a section.
    void showAgain();

private:
    void showArrows(bool show);
    void showAchievementUserLev();
    void mainMenuEventHandler(Event& tap);
    bool handleSectionTap(std::string_view name);
    void slideSidePanel();

    Loading& launcher_;
    Clip& menu_;
    Clip& sidePanel_;
    Carousel carousel_;
};

} // namespace larkmoor
