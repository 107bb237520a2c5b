/*
 * Carries the visits of every room. On joining the stage, the pictures are drawn into their
 * holders and applyProgress follows; a later visit goes straight to applyProgress. From then on
 * awaitStep ties events to unsaved steps, and reach saves a step and redraws.
 */
#include "scenes/Scene.hpp"

#include "adventure/DialogManager.hpp"
#include "adventure/DrawQuality.hpp"
#include "adventure/Game.hpp"
#include "story/Pictures.hpp"

namespace larkmoor {

// The area, the asset key and the holder names are kept as views, so the text behind them must
// outlive the scene; string literals do.
Scene::Scene(std::string_view area, std::string_view assetKey, const std::vector<Holder>& holders)
    : area_(area), assetKey_(assetKey) {
    for (const Holder& holder : holders) {
        // One entry per picture: a background and a pile of five give six entries, with picture 0
        // for the background and 1 to 5 for the pile.
        holderOf_.insert(holderOf_.end(), std::size_t(holder.pictures), holder);
    }
    whenJoined({this, &Scene::inseritoInStage});
}

void Scene::inseritoInStage() {
    enterArea();
    drawPictures(assetKey_, int(holderOf_.size()), {this, &Scene::addBitmaps2Scene},
                 {this, &Scene::applyProgress});
}

void Scene::addBitmaps2Scene(int num, const DisplayObject& picture) {
    const Holder& place = holderOf_[std::size_t(num)];
    Clip& holder = child(place.name);
    // Index 0 slips each picture beneath the earlier ones, which leaves the first on top.
    holder.addChildAt(stageBitmapOf(picture, DrawQuality::density()),
                      place.lastOnTop ? holder.children().size() : 0);
}

void Scene::giaInStage() {
    enterArea();
    applyProgress();
}

void Scene::awaitStep(ProgressFlag step, std::string_view event, Handler handler) const {
    // The flag is checked when the listener is set up, not when the event comes.
    if (!Achievements::has(step)) {
        hear(event, std::move(handler));
    }
}

void Scene::reach(ProgressFlag step) const {
    // Saved first, since showProgress reads the flags.
    Achievements::reached(step);
    showProgress();
}

void Scene::showIf(bool shown, std::initializer_list<std::string_view> childNames) const {
    for (const std::string_view childName : childNames) {
        shown ? show(childName) : hide(childName);
    }
}

void Scene::callDialog(Dialog what, double delay) {
    Game::getInstance()->gameDialogManager->callDialog(what, delay);
}

void Scene::report(std::string_view achievement) {
    Game::getInstance()->_gameCenter.reportAchievement(achievement);
}

void Scene::showProgressWindow() {
    Game::getInstance()->achievementWindow();
}

void Scene::celebrate(std::string_view achievement) {
    showProgressWindow();
    report(achievement);
}

} // namespace larkmoor
