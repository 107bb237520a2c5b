/*
 * Runs a dialog as a chain of steps, each set off by a call, a timer, a tap or the end of a
 * motion. callDialog notes what is wanted in called_, and startDialog makes it the current dialog
 * in pages_. Then transitionIN, a tap, transitionOut and pageGone go round once for each page,
 * until hideDialog brings the game back. waitsToStart_ tells a dialog that is only asked for from
 * one that has started.
 */
#include "episodes/Dialogs.hpp"

#include "episodes/Main.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/TextField.hpp"
#include "platform/services/Services.hpp"
#include "platform/time/Tweens.hpp"
#include "story/DialogMotions.hpp"

#include <utility>

namespace larkmoor::episodes {

namespace {

constexpr double FADE_SECONDS = 0.5;

/// Once a pose has slid in, its pictures follow each other at one a second.
void animDialog(const Clip& pose) {
    const Children& pictures = pose.children();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Pages may share a pose, so what is left of an earlier showing is stopped before the
        // pictures return to their first state.
        stopTweens(*pictures[i]);
        pictures[i]->alpha = i == 0 ? 1 : 0;
        pictures[i]->visible = i == 0;
    }
    for (std::size_t i = 0; i + 1 < pictures.size(); ++i) {
        // With three pictures, the first gives way to the second at IN_SECONDS, and the second to
        // the third one second later. The old picture takes 2 seconds to go and the new one 1
        // second to come, so they overlap.
        const Motion step{.ease = ease::linear, .delay = DialogMotions::IN_SECONDS + double(i)};
        tween(*pictures[i], 2, {.autoAlpha = 0}, step);
        tween(*pictures[i + 1], 1, {.autoAlpha = 1}, step);
    }
}

} // namespace

Dialogs::Dialogs(Main& main, const std::shared_ptr<DisplayObject>& dialogAssets)
    : main_(main), texts_(main.tables.textTable, run().services().device.language),
      still_(addChild(std::make_shared<Container>())),
      assets_(dynamic_cast<Clip&>(addChild(dialogAssets))) {
    visible = false;
    still_.name = "_bgDialog";
    for (const auto& part : assets_.children()) {
        if (part->asContainer() != nullptr) {
            part->visible = false;
        }
    }
    DialogMotions::park(textBox());
    // The loop above has hidden this clip too. From here on it stays visible, and only its taps
    // are switched on and off.
    clickArea().visible = true;
    clickArea().setTakesTaps(false);
}

void Dialogs::clickManager(std::string_view command) {
    command == "clickArea" ? transitionOut() : callDialog(command);
}

void Dialogs::callDialog(std::string_view what, double delay, Callback callBack) {
    if (const auto dialog = main_.tables.dialogs.find(what); dialog != main_.tables.dialogs.end()) {
        called_ = dialog->second;
    } else {
        logLine("{} has no dialog \"{}\"", main_.tables.name, what);
    }
    dialogClosed_ = std::move(callBack);
    waitsToStart_ = !called_.empty();
    delay > 0 ? delayedCall(delay, {this, &Dialogs::startDialog}) : startDialog();
}

void Dialogs::startDialog() {
    if (!std::exchange(waitsToStart_, false)) {
        return; // a later call has overtaken the one that was waiting
    }
    // The dialog being replaced may still show a pose, and its name is lost once pages_ is
    // overwritten.
    if (!pages_.empty()) {
        assets_.child(pages_.front().pose).visible = false;
    }
    pages_ = called_;
    if (!main_.levManager->visible) {
        transitionIN(); // it follows another dialog, whose still stays
        return;
    }
    still_.removeChildren();
    // The still is taken while the room and the bar are on screen; transitionIN hides them only
    // when it has faded in.
    still_.addChild(main_.blurredStill(DialogMotions::BLUR));
    alpha = 0;
    tween(*this, FADE_SECONDS, {.autoAlpha = 1}, {.then = {this, &Dialogs::transitionIN}});
}

void Dialogs::transitionIN() {
    const DialogPage& page = pages_.front();
    Clip& pose = assets_.child(page.pose);
    textBox().child<TextField>("casellaTesto").setText(texts_[page.text]);
    clickArea().takesTaps = true;
    showGame(false);
    DialogMotions::slideIn(pose, textBox());
    animDialog(pose);
    main_.audio.reproduceSound(EngineCue::wooshSound);
}

void Dialogs::transitionOut() {
    // Taps stop before the slide begins, so a second tap cannot start another slide and drop two
    // pages.
    clickArea().takesTaps = false;
    DialogMotions::slideOut(assets_.child(pages_.front().pose), textBox(),
                            {this, &Dialogs::pageGone});
}

void Dialogs::pageGone() {
    assets_.child(pages_.front().pose).visible = false;
    // A dialog of two pages has one left after the first tap, which slides in, and none after the
    // second, which ends it.
    pages_ = pages_.subspan(1);
    pages_.empty() ? hideDialog() : transitionIN();
}

void Dialogs::hideDialog() {
    // While another dialog waits to start, the callback is that one's.
    if (!waitsToStart_) {
        // The member is emptied before the callback runs, so a callDialog made inside it can store
        // a callback of its own.
        std::exchange(dialogClosed_, {})();
    }
    // If the callback has started another dialog at once, pages_ is filled again and the game
    // stays hidden.
    if (pages_.empty()) {
        showGame(true);
        tween(*this, FADE_SECONDS, {.autoAlpha = 0});
    }
}

void Dialogs::showGame(bool show) {
    main_.levManager->visible = main_.inventory->visible = show;
    // The frame rate is not for an episode that the player has left to set.
    if (main_.visible) {
        run().clock().setFrameRate(show ? USUAL_FRAME_RATE : SMOOTH_FRAME_RATE);
    }
}

} // namespace larkmoor::episodes
