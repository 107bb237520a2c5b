/*
 * Drives the extra rooms: joining the stage sets the first view, ties the listeners and runs init,
 * and each later turnTo dispatches an event that runs init again. Steps go through mark, which
 * saves and redraws. Talk, sound and achievements go out through the container's hooks, fetched at
 * each call and not kept here.
 */
#include "extra/first/LevelsExtra.hpp"

#include "launcher/QuillmoorCrossProm.hpp"

namespace larkmoor {

namespace {

constexpr double PRESSED_SCALE = 0.75;
constexpr std::string_view VIEW_CHANGED = "_goToFramePos";

// Builds the name of an item's hotspot, which is also the event that markWhenPicked listens for.
std::string pickOf(std::string_view item) {
    return std::string(item) + "_pick";
}

} // namespace

LevelsExtra::LevelsExtra() {
    whenJoined({this, &LevelsExtra::inseritoInStage});
}

LevelsExtra::LevelsExtra(std::string_view label) {
    // The label is a view that is kept until the room joins the stage, so its text must outlive
    // the constructor; the rooms pass literals.
    whenJoined({this, [this, label] {
                    chapters().currentLevelExtra = label;
                    inseritoInStage();
                }});
}

void LevelsExtra::inseritoInStage() {
    goToFrame("Totale");
    hear(VIEW_CHANGED, {this, &LevelsExtra::init});
    listenForSteps();
    // The listener above was tied after the first goToFrame, so the first view is set up by a
    // direct call.
    init();
}

void LevelsExtra::init() {
    enterView();
    applyViewProgress();
}

void LevelsExtra::turnTo(const std::string& view) {
    goToFrame(view);
    bus().dispatch(VIEW_CHANGED);
}

bool LevelsExtra::onControl(DisplayObject& tapped) {
    if (tapped.name == "game_over") {
        assolvenza("GameOver");
    } else if (tapped.name == "backGame") {
        assolvenza("Menu");
    } else if (tapped.name == "startGame") {
        tapped.setScale(PRESSED_SCALE);
        assolvenza("Level01");
    } else if (tapped.name == "continueGame") {
        tapped.setScale(PRESSED_SCALE);
    } else if (tapped.name == "moreGames") {
        if (QuillmoorCrossProm* window = chapters().hooks._crossProm()) {
            window->showCrossProm();
        }
    } else {
        return false;
    }
    return true;
}

void LevelsExtra::arrive(const std::string& destination) {
    AchievementsExtra::init();
    // With an empty destination the current room stays.
    if (!destination.empty()) {
        chapters().goToLevel(destination);
    }
}

void LevelsExtra::mark(ProgressFlag step) {
    // The order matters: applyViewProgress reads the flags, so a redraw before the save would show
    // the old state.
    AchievementsExtra::reached(step);
    applyViewProgress();
}

void LevelsExtra::markAndReport(ProgressFlag step) {
    mark(step);
    report(step);
}

void LevelsExtra::report(ProgressFlag step) {
    chapters().hooks.gameCenterAchievement(step.key);
}

void LevelsExtra::markWhenPicked(std::string_view item, ProgressFlag taken) {
    hear(pickOf(item), {this, [this, taken] { mark(taken); }});
}

void LevelsExtra::setLying(std::string_view item, bool isLying) const {
    child<DisplayObject>(item).visible = child<DisplayObject>(pickOf(item)).visible = isLying;
}

void LevelsExtra::hideIfTaken(std::string_view item, ProgressFlag taken) const {
    if (AchievementsExtra::has(taken)) {
        setLying(item, false);
    }
}

void LevelsExtra::callDialog(Dialog what, double delay, Callback callBack) {
    chapters().hooks.callDialog(what, delay, std::move(callBack));
}

void LevelsExtra::reproduceSound(SoundEffect which) {
    chapters().hooks.reproduceSound(which);
}

void LevelsExtra::lanciaInterstitial() {
    chapters().hooks.ask4Review();
}

} // namespace larkmoor
