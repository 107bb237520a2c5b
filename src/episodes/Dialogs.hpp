#pragma once

#include "episodes/EpisodeTables.hpp"
#include "platform/display/Clip.hpp"
#include "story/TextTable.hpp"

#include <span>

namespace larkmoor::episodes {

class Main;

/// Presents dialogs: a pose and a line at a time, over a blurred still of the episode.
class Dialogs : public Container {
public:
    Dialogs(Main& main, const std::shared_ptr<DisplayObject>& dialogAssets);

    /// Starts a dialog after `delay` seconds. `callBack` runs when its last page has slid out, and
    /// before the room is back. It replaces a dialog that is waiting or showing, whose callback
    /// never runs.
    void callDialog(std::string_view what, double delay = 0, Callback callBack = {});

    /// For a tap on a clip named "DIALOG_" and the command: a dialog's id, or "clickArea".
    void clickManager(std::string_view command);

private:
    void startDialog();
    void transitionIN();
    void transitionOut();
    void pageGone();
    void hideDialog();
    void showGame(bool show);

    Clip& textBox() const { return assets_.child("dialogContent"); }
    Clip& clickArea() const { return assets_.child("DIALOG_clickArea"); }

    Main& main_;
    TextTable texts_;
    Container& still_;
    Clip& assets_;

    /// Of the latest call.
    std::span<const DialogPage> called_;
    Callback dialogClosed_;
    bool waitsToStart_ = false;

    /// The page on show and those to come; empty between dialogs.
    std::span<const DialogPage> pages_;
};

} // namespace larkmoor::episodes
