#pragma once

#include "adventure/Dialogs.hpp"
#include "adventure/GameSection.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Clip.hpp"
#include "platform/time/Clock.hpp"

#include <list>

namespace larkmoor {

/// The dialog overlay: a portrait and a line at a time, over a blurred still of the game.
class DialogManager : public Clip {
public:
    DialogManager();

    /// Starts a dialog after `delay` seconds; `callBack` runs when its last line has slid out.
    /// Dialogs take turns, and one whose section has been left waits for the player to come back.
    /// Asking for one that is already waiting changes nothing.
    void callDialog(Dialog what, double delay = 0, Callback callBack = {});

    /// Starts the next dialog that is due, unless one is showing.
    void startNextDialog();

private:
    struct Request {
        Dialog dialog;
        GameSection section;
        GameTime due;
        Callback dialogClosed;
    };

    void inseritoInStage();
    void startDialog();
    void showLine();
    void assetLoaded(const std::shared_ptr<Bitmap>& picture);
    void transitionIN();
    void transitionOut();
    void lineGone();
    void hideDialog();

    const DialogLine& line() const { return linesOf(showing_->dialog)[dialogIndex_]; }
    Clip& holder() const { return child(line().portrait); }

    std::list<Request> waiting_;
    std::optional<Request> showing_;
    std::size_t dialogIndex_ = 0;
};

} // namespace larkmoor
