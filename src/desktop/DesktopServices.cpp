/*
 * Stands in for phone services with SDL and small notices on the stage. Links go to the system's
 * browser, shared text goes to the clipboard, and the rating window keeps its launch count and
 * answer in one store, which is flushed after each change. Notices are shown from the callback of
 * a movie load, and not at all if that yields no movie.
 */
#include "desktop/DesktopServices.hpp"

#include "platform/assets/AssetFolder.hpp"
#include "platform/assets/Library.hpp"
#include "platform/assets/Loader.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Stage.hpp"
#include "platform/services/Store.hpp"
#include "platform/time/Tweens.hpp"

#include <SDL.h>

namespace larkmoor::desktop {

namespace {

constexpr std::string_view ANSWER = "ANSWER";
constexpr std::string_view LAUNCHES = "LAUNCHES";

Store& ratingStore() {
    return run().store("Larkmoor_Rating");
}

/// Puts one of the desktop's own notices on top of the stage.
void showNotice(const std::string& symbol, Bound<Clip&> shown) {
    // Captures symbol and shown by value, as references to the parameters could be dead by the
    // time the movie arrives.
    const auto arrived = [=](const std::shared_ptr<Clip>& movie) {
        if (movie) {
            shown(run().stage().addChild(makeSymbol(symbol)));
        }
    };
    loadMovie(assetPath("DesktopNotices"), {&run().stage(), arrived});
}

} // namespace

void SystemBrowser::launch(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        logLine("Cannot open {}: {}", address, SDL_GetError());
    }
}

void ClipboardSharing::share(const std::string& text, const std::string& link) {
    if (SDL_SetClipboardText((text + ' ' + link).c_str()) != 0) {
        logLine("Cannot copy to the clipboard: {}", SDL_GetError());
        // Without this return the notice would claim a copy that was not made.
        return;
    }
    showNotice("CopiedNotice",
               {&run().stage(), [](Clip& notice) {
                    // The notice stands for 2.5 seconds, fades for 0.5 and is then removed, 3
                    // seconds in all.
                    tween(notice, 0.5, {.alpha = 0},
                          {.delay = 2.5, .then = {&notice, &Clip::removeFromParent}});
                }});
}

void RatingWindow::countLaunch() {
    const std::int32_t launches = ratingStore().integer(LAUNCHES).value_or(0);
    // Stays at INT32_MAX instead of overflowing, which is undefined for signed integers.
    ratingStore().set(LAUNCHES, launches < INT32_MAX ? launches + 1 : launches);
    ratingStore().flush();
}

RatingState RatingWindow::state() const {
    // The answer is stored by name; no answer, or a name that is none of these three, counts as
    // Unasked.
    for (const RatingState state :
         {RatingState::Later, RatingState::Declined, RatingState::Rated}) {
        if (ratingStore().text(ANSWER) == nameOf(state)) {
            return state;
        }
    }
    return RatingState::Unasked;
}

void RatingWindow::showRateDialog() {
    showNotice("RateDialog",
               {this, [this](Clip& dialog) {
                    // A second request replaces a dialog that is still open, so that answer() has
                    // just one to remove.
                    if (dialog_) {
                        dialog_->removeFromParent();
                    }
                    dialog_ = &dialog;
                    dialog.child("rateNow").listen(events::TAP,
                                                   {this, [this] { answer(RatingState::Rated); }});
                    dialog.child("rateLater").listen(events::TAP, {this, [this] {
                                                                       answer(RatingState::Later);
                                                                   }});
                    dialog.child("rateNever").listen(events::TAP, {this, [this] {
                                                                       answer(
                                                                           RatingState::Declined);
                                                                   }});
                }});
}

void RatingWindow::answer(RatingState state) {
    dialog_->removeFromParent();
    ratingStore().set(ANSWER, std::string(nameOf(state)));
    ratingStore().flush();
    if (state == RatingState::Rated) {
        browser_.open(run().settings()["storePage/android"]);
    }
}

void NoGameCenter::signIn(Bound<bool> answered) {
    // Answers false through a delayed call of zero seconds, and not from inside signIn() itself.
    delayedCall(0, {&run().stage(), [answered] { answered(false); }});
}

} // namespace larkmoor::desktop
