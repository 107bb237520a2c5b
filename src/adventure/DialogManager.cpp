#include "adventure/DialogManager.hpp"

#include "adventure/Game.hpp"
#include "adventure/Inventario.hpp"
#include "adventure/LanguageManager.hpp"
#include "adventure/LevelContainer.hpp"
#include "platform/assets/AssetFolder.hpp"
#include "platform/assets/Loader.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/TextField.hpp"
#include "platform/time/Tweens.hpp"
#include "story/Pictures.hpp"

#include <algorithm>

namespace larkmoor {

namespace {

constexpr std::string_view PANEL = "dialogContent";
constexpr std::string_view CLICK_AREA = "_clickArea";
constexpr std::string_view STILL = "_bgDialog";

constexpr double PANEL_FIRST_Y = 460;
constexpr double PANEL_SHOWN_Y = 386;
constexpr double PANEL_GONE_Y = 420;
constexpr double IN_SECONDS = 1;
constexpr double OUT_SECONDS = 0.7;
constexpr double BLUR = 7;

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
    child(PANEL).y = PANEL_FIRST_Y;
    child(PANEL).alpha = 0;
    child(CLICK_AREA).setTakesTaps(false);
    child(CLICK_AREA).listen(events::TAP, {this, &DialogManager::transitionOut});
    addChildAt(std::make_shared<Clip>(), 0).name = STILL;
}

void DialogManager::callDialog(Dialog what, double delay, Callback callBack) {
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
    child(STILL).addChild(blurredStill(game, BLUR));
    game.hideGameArea(*this, true);
    game._inventario->visible = false;
    visible = true;
    dialogIndex_ = 0;
    showLine();
}

void DialogManager::showLine() {
    child(PANEL).child<TextField>("casellaTesto").setText(LanguageManager::getDialog(line().text));
    if (holder().children().empty()) {
        logLine("Load Dialog Asset: {}", line().portrait);
        loadPicture(assetPath(fmt::format("dialogs/{}.png", line().portrait)),
                    {this, &DialogManager::assetLoaded});
    } else {
        transitionIN();
    }
}

void DialogManager::assetLoaded(const std::shared_ptr<Bitmap>& picture) {
    if (picture) {
        holder().addChild(stageBitmapOf(*picture));
    }
    transitionIN();
}

void DialogManager::transitionIN() {
    child(CLICK_AREA).setTakesTaps(true);
    Game::getInstance()->smoothFrames(*this, true);
    holder().visible = true;
    holder().x = comesFromTheRight() ? STAGE_WIDTH / 2 : -STAGE_WIDTH;
    tween(holder(), IN_SECONDS, {.x = 0}, {.ease = ease::quintOut});
    tween(child(PANEL), IN_SECONDS, {.y = PANEL_SHOWN_Y, .autoAlpha = 1}, {.ease = ease::quintOut});
}

void DialogManager::transitionOut() {
    child(CLICK_AREA).setTakesTaps(false);
    holder().x = 0;
    tween(holder(), OUT_SECONDS, {.x = comesFromTheRight() ? STAGE_WIDTH : -STAGE_WIDTH},
          {.ease = ease::expoIn});
    tween(child(PANEL), OUT_SECONDS, {.y = PANEL_GONE_Y, .autoAlpha = 0},
          {.ease = ease::quintIn, .then = {this, &DialogManager::lineGone}});
}

void DialogManager::lineGone() {
    holder().visible = false;
    ++dialogIndex_ < linesOf(showing_->dialog).size() ? showLine() : hideDialog();
}

void DialogManager::hideDialog() {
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
