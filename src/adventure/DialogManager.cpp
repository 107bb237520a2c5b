/*
 * Queues dialogs and plays them one at a time, line by line. callDialog() files a request,
 * startNextDialog() moves the first one that may run into showing_, and then each line goes
 * through showLine(), transitionIN(), a tap, transitionOut() and lineGone(). After the last line
 * hideDialog() gives the game area back and looks for the next request. line() and holder() read
 * showing_, so they may be used only while a dialog is on.
 */
#include "adventure/DialogManager.hpp"

#include "adventure/Game.hpp"
#include "adventure/Inventario.hpp"
#include "adventure/LanguageManager.hpp"
#include "adventure/LevelContainer.hpp"
#include "platform/assets/AssetFolder.hpp"
#include "platform/assets/Loader.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/TextField.hpp"
#include "story/DialogMotions.hpp"
#include "story/Pictures.hpp"

#include <algorithm>

namespace larkmoor {

namespace {

constexpr std::string_view PANEL = "dialogContent";
constexpr std::string_view CLICK_AREA = "_clickArea";
constexpr std::string_view STILL = "_bgDialog";

} // namespace

DialogManager::DialogManager() {
    whenJoined({this, &DialogManager::inseritoInStage});
}

void DialogManager::inseritoInStage() {
    logLine("dialog manager on stage!");
    visible = false;
    for (const auto& part : children()) {
        part->visible = part->name == CLICK_AREA;
    }
    DialogMotions::park(child(PANEL));
    child(CLICK_AREA).setTakesTaps(false);
    child(CLICK_AREA).listen(events::TAP, {this, &DialogManager::transitionOut});
    // Added after the loop above, which would have hidden it, and at index 0 so that it lies
    // beneath the portraits and the panel.
    addChildAt(std::make_shared<Clip>(), 0).name = STILL;
}

void DialogManager::callDialog(Dialog what, double delay, Callback callBack) {
    // Only waiting requests are compared, so the dialog now on show can be queued again. A
    // duplicate is dropped together with its callBack.
    if (std::ranges::count(waiting_, what, &Request::dialog) > 0) {
        return;
    }
    // The dialogs up to the bar's are the main adventure's, whatever has been opened meanwhile.
    const GameSection section =
        what <= Dialog::barraFoundLev01 ? GameSection::Adventure : GameSection::ExtraChapters;
    waiting_.push_back(
        {what, section, run().clock().now() + fromSeconds(delay), std::move(callBack)});
    delay > 0 ? delayedCall(delay, {this, &DialogManager::startNextDialog}) : startNextDialog();
}

void DialogManager::startNextDialog() {
    // The due time is checked here as well as by the timer, because a closing dialog also calls
    // this. A request made with a delay of 5 seconds stays put if another dialog closes after 2.
    // Among those that are due, the one queued first wins.
    const auto isDue = [](const Request& request) {
        return request.due <= run().clock().now() &&
               Game::getInstance()->isPlaying(request.section);
    };
    if (const auto next = std::ranges::find_if(waiting_, isDue);
        !showing_ && next != waiting_.end()) {
        showing_ = std::move(*next);
        waiting_.erase(next);
        startDialog();
    }
}

void DialogManager::startDialog() {
    Game& game = *Game::getInstance();
    if (game.gameSection == GameSection::Adventure) {
        game.gameLevel->infoBox().visible = false;
    }
    // The still has to be taken before the game area and the column are hidden, or they would be
    // missing from it.
    child(STILL).addChild(blurredStill(game, DialogMotions::BLUR));
    game.hideGameArea(*this, true);
    game._inventario->visible = false;
    visible = true;
    dialogIndex_ = 0;
    showLine();
}

void DialogManager::showLine() {
    child(PANEL).child<TextField>("casellaTesto").setText(LanguageManager::getDialog(line().text));
    // A holder keeps its picture once loaded, so later lines with the same portrait skip the
    // loading.
    if (holder().children().empty()) {
        logLine("Load Dialog Asset: {}", line().portrait);
        loadPicture(assetPath(fmt::format("dialogs/{}.png", line().portrait)),
                    {this, &DialogManager::assetLoaded});
    } else {
        transitionIN();
    }
}

void DialogManager::assetLoaded(const std::shared_ptr<Bitmap>& picture) {
    // Without a picture the line still slides in, so a failed load does not stall the dialog. The
    // holder stays empty, and the next line that uses it tries again.
    if (picture) {
        holder().addChild(stageBitmapOf(*picture));
    }
    transitionIN();
}

void DialogManager::transitionIN() {
    child(CLICK_AREA).setTakesTaps(true);
    Game::getInstance()->smoothFrames(*this, true);
    DialogMotions::slideIn(holder(), child(PANEL));
}

void DialogManager::transitionOut() {
    // Taps go off at once, so a second tap during the slide cannot end the same line twice.
    child(CLICK_AREA).setTakesTaps(false);
    DialogMotions::slideOut(holder(), child(PANEL), {this, &DialogManager::lineGone});
}

void DialogManager::lineGone() {
    holder().visible = false;
    // The old holder is hidden before the index moves, since holder() depends on it. With three
    // lines the index goes 0, 1, 2, and at 3 the dialog closes.
    ++dialogIndex_ < linesOf(showing_->dialog).size() ? showLine() : hideDialog();
}

void DialogManager::hideDialog() {
    // Runs while showing_ is still set, so a dialog that the callback asks for is only queued;
    // startNextDialog() below picks it up once the overlay has been put away.
    showing_->dialogClosed();
    showing_.reset();
    visible = false;
    child(STILL).removeChildren();
    if (Game* game = Game::getInstance()) {
        game->smoothFrames(*this, false);
        game->hideGameArea(*this, false);
        game->_inventario->visible = true;
        startNextDialog();
    }
}

} // namespace larkmoor
