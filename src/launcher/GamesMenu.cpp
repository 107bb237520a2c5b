/*
 * Runs the home screen: one table lists the sections in carousel order, and one tap handler serves
 * both the menu and the side panel. A tap is first tried as a section's icon or play button, then
 * as an arrow or another button. Icons of entries with a sub-menu open that, others open their
 * section at once. The clips come from the launcher's Screens and are held by reference, so they
 * must outlive this object; taps count only after activateMainMenu.
 */
#include "launcher/GamesMenu.hpp"

#include "launcher/Loading.hpp"
#include "launcher/Outreach.hpp"
#include "launcher/ProgressStore.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/TextField.hpp"
#include "platform/services/Services.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/Tweens.hpp"

#include <algorithm>

namespace larkmoor {

namespace {

// One section of the carousel. Without a sub-menu its icon opens it directly; with one, the icon
// brings the sub-menu in to x 0 and the play button sends it back to parkedX.
struct Entry {
    Section section;
    std::string_view icon;
    std::string_view analyticsName;
    /// An episode's icon opens a sub-menu, and the play button in that starts the episode.
    std::string_view subMenu{};
    std::string_view playButton{};
    double parkedX = 0;
};

/// In the order of the carousel.
constexpr std::array ENTRIES{
    Entry{Section::Cellarwick, "_cwkMenuBtn", "CELLARWICK", "_cellarwickMenu", "_playCellarwick",
          -1500},
    Entry{Section::Adventure, "_lkMenuBtn", "LARKMOOR"},
    Entry{Section::Embermarch, "_emxMenuBtn", "EMBERMARCH", "_embermarchMenu", "_playEmbermarch",
          -2500},
    Entry{Section::Wavercrest, "_tryMeMenuBtnWavercrest", "TRY_WAVERCREST"},
    Entry{Section::Briarhollow, "_tryMeMenuBtnBriarhollow", "TRY_BRIARHOLLOW"},
    Entry{Section::Larkmoor2, "_tryMeMenuBtnLarkmoor2", "TRY_LARKMOOR2"},
    Entry{Section::Nookhaven, "_tryMeMenuBtnNookhaven", "TRY_NOOKHAVEN"},
};
// The index of the main adventure in ENTRIES, so it must follow any change of order there.
constexpr std::size_t FIRST_SHOWN = 1;

constexpr std::string_view LEFT_ARROW = "_arrowSelectGameLEFT";
constexpr std::string_view RIGHT_ARROW = "_arrowSelectGameRIGHT";

constexpr double PANEL_CLOSED_X = -464;
/// Further left than this, the side panel counts as closed.
constexpr double PANEL_HALF_WAY_X = -200;

std::vector<Clip*> iconsOf(const Clip& menu) {
    std::vector<Clip*> icons;
    std::ranges::transform(ENTRIES, std::back_inserter(icons),
                           [&](const Entry& entry) { return &menu.child(entry.icon); });
    return icons;
}

} // namespace

// The carousel is filled from menu_, so menu_ must stay declared before carousel_ in the class.
GamesMenu::GamesMenu(Loading& launcher, const Screens& screens, bool isFirstLaunch)
    : launcher_(launcher), menu_(*screens.mainLKGameMenu), sidePanel_(*screens._sidePanel),
      carousel_(iconsOf(menu_), FIRST_SHOWN) {
    for (const auto& [name, side] : {std::pair(LEFT_ARROW, -1), std::pair(RIGHT_ARROW, 1)}) {
        Clip& arrow = menu_.child(name);
        arrow.moveTo(STAGE_CENTRE + Point{side * arrow.width(), carousel_.shown().height()});
    }
    showArrows(!isFirstLaunch);
}

void GamesMenu::activateMainMenu() {
    showAchievementUserLev();
    menu_.listen(events::TAP, {this, &GamesMenu::mainMenuEventHandler});
    sidePanel_.listen(events::TAP, {this, &GamesMenu::mainMenuEventHandler});
    launcher_._analytics.registerGameSection("MAIN_MENU");
    if (run().services().rating.state() == RatingState::Rated) {
        sidePanel_.child("_reviewGame").alpha = 0.2;
    }
}

void GamesMenu::showAgain() {
    showArrows(true);
    carousel_.move(Carousel::Step::Next);
    showAchievementUserLev();
    launcher_._analytics.registerGameSection("MAIN_MENU");
}

void GamesMenu::showArrows(bool show) {
    menu_.child(LEFT_ARROW).visible = menu_.child(RIGHT_ARROW).visible = show;
}

void GamesMenu::showAchievementUserLev() {
    auto rank = savedAchievements().text(StoreKey::LK_LEVEL_ACHIEVED);
    Clip& badge = menu_.child("_levelAchieved");
    badge.visible = rank.has_value();
    if (rank) {
        bool isKnown = false;
        for (const auto& emblem : badge.child("_iconContainer").children()) {
            emblem->visible = emblem->name == *rank;
            isKnown = isKnown || emblem->visible;
        }
        if (!isKnown) {
            logLine("The saved {} \"{}\" is no rank of the game's: it shows without an emblem",
                    StoreKey::LK_LEVEL_ACHIEVED, *rank);
        }
        // This comes after the search, since the emblems are matched by the raw name: a rank saved
        // as A_B picks the emblem A_B and reads "A B".
        std::ranges::replace(*rank, '_', ' ');
        badge.child<TextField>("_info").setText(*rank);
    }
}

void GamesMenu::mainMenuEventHandler(Event& tap) {
    const std::string& name = tap.target->name;
    // Empty names stop here, because an entry without a play button has an empty one and would
    // match them.
    if (name.empty() || handleSectionTap(name)) {
        return;
    }
    if (name == LEFT_ARROW || name == RIGHT_ARROW) {
        // The left arrow goes forward: from the adventure at 1 it brings the entry at 2, and the
        // right arrow the one at 0.
        carousel_.move(name == LEFT_ARROW ? Carousel::Step::Next : Carousel::Step::Previous);
    } else if (name == "openBlogBTN") {
        slideSidePanel();
    } else if (name == "_imageOfBlog" || name == "_gamePromotion") {
        openLink("links/rookpair");
    } else if (name == "_registerToNotifications") {
        launcher_._pushNotifications.requestAuthorisation();
    } else if (name == "_reviewGame") {
        tap.target->visible = false;
        launcher_._analytics.analyticsTracking("REVIEW GAME");
        showReview();
    } else if (name == "_shareGame") {
        tap.target->visible = false;
        launcher_._analytics.analyticsTracking("SHARE GAME");
        shareThisGame();
    }
}

bool GamesMenu::handleSectionTap(std::string_view name) {
    const auto* entry = std::ranges::find_if(
        ENTRIES, [&](const Entry& it) { return name == it.icon || name == it.playButton; });
    if (entry == ENTRIES.end()) {
        return false;
    }
    if (name == entry->playButton) {
        // The sub-menu is put away before the section opens, so that the menu comes back without
        // it.
        Clip& subMenu = menu_.child(entry->subMenu);
        subMenu.visible = false;
        subMenu.x = entry->parkedX;
        launcher_.sections().open(entry->section);
        return true;
    }
    launcher_._analytics.registerGameSection(entry->analyticsName);
    if (entry->subMenu.empty()) {
        launcher_.sections().open(entry->section);
    } else {
        Clip& subMenu = menu_.child(entry->subMenu);
        subMenu.visible = true;
        subMenu.x = 0;
        run().clock().setFrameRate(USUAL_FRAME_RATE);
        subMenu.raise();
        // The panel stays out until Loading::goBackToInitialMenu adds it again; Screens still
        // holds it, so the reference stays good.
        sidePanel_.removeFromParent();
    }
    return true;
}

void GamesMenu::slideSidePanel() {
    const bool opens = sidePanel_.x < PANEL_HALF_WAY_X;
    launcher_._analytics.registerGameSection(opens ? "GAME_BLOG" : "MAIN_MENU");
    // The slide starts from its full end, wherever the panel is: tapped at -300 on its way, it
    // counts as closed, jumps to -464 and opens; at -100 it jumps to 0 and closes.
    sidePanel_.x = opens ? PANEL_CLOSED_X : 0;
    tween(sidePanel_, opens ? 2 : 1.5, {.x = opens ? 0 : PANEL_CLOSED_X}, {.ease = ease::quintOut});
}

} // namespace larkmoor
