/*
 * Runs the comic page as a chain of fades: the page fades in, covers fade off one by one with a
 * sound each, and at the end they fade back on before the page goes. init() must come first, since
 * the other methods use the page it stores.
 */
#include "extra/Cellarwick/introComic.hpp"

#include "extra/Cellarwick/Cues.hpp"
#include "platform/time/Tweens.hpp"

#include <fmt/core.h>

#include <array>

namespace larkmoor::episodes::cellarwick {

namespace {

// One cue for each panel, in order; the array's size also serves as the number of panels.
constexpr std::array PANEL_CUES{Cue::openLock, Cue::doorSquaek, Cue::footsteps, Cue::youFool,
                                Cue::iDidNotDoIt};
constexpr double FADE_SECONDS = 1;

} // namespace

void introComic::init(Clip& comicMC, Callback introFinished) {
    comicMC_ = &comicMC;
    introFinished_ = std::move(introFinished);
    comicMC.alpha = 0;
    comicMC.visible = true;
    comicMC.child("_bg").visible = false;
    tween(comicMC, FADE_SECONDS, {.alpha = 1}, {.then = {this, &introComic::runningAnimation}});
}

void introComic::runningAnimation() {
    comicMC_->child("_bg").visible = true;
    procediConComic();
    // Listening starts after the fade-in, so earlier taps uncover nothing.
    comicMC_->listen(events::TAP, {this, &introComic::procediConComic});
}

/// On with the comic.
void introComic::procediConComic() {
    if (uncovered_ == PANEL_CUES.size()) {
        coverPanels();
        return;
    }
    tween(coverOf(uncovered_), FADE_SECONDS, {.alpha = 0});
    audio_.reproduceSound(PANEL_CUES.at(uncovered_++));
}

void introComic::coverPanels() {
    for (std::size_t panel = 0; panel < PANEL_CUES.size(); ++panel) {
        // The fades all take equally long, so one callback is enough; on every panel it would
        // start the page's fade five times.
        tween(coverOf(panel), FADE_SECONDS, {.alpha = 1},
              {.then = panel == 0 ? Callback{this, &introComic::fadePageOut} : Callback{}});
    }
}

void introComic::fadePageOut() {
    comicMC_->stopListening(events::TAP, {this, &introComic::procediConComic});
    comicMC_->child("_bg").visible = false;
    tween(*comicMC_, FADE_SECONDS, {.alpha = 0}, {.then = introFinished_});
}

// Panels count from 0 but clips from 1: panel 0 is _pezzo1.
DisplayObject& introComic::coverOf(std::size_t panel) const {
    return comicMC_->child(fmt::format("_pezzo{}", panel + 1));
}

} // namespace larkmoor::episodes::cellarwick
