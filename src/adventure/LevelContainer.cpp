/*
 * Shows one scene at a time in a holder and keeps those already made in a map by id, so that a
 * return brings back the same object. It also fills the info box with remarks and counts frames
 * until the box is hidden again.
 */
#include "adventure/LevelContainer.hpp"

#include "adventure/Game.hpp"
#include "adventure/LanguageManager.hpp"
#include "adventure/Levels.hpp"
#include "adventure/Remarks.hpp"
#include "platform/assets/Library.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/TextField.hpp"
#include "platform/time/Clock.hpp"

namespace larkmoor {

namespace {

constexpr int MESSAGE_FRAMES = 200;

/// The symbol for each scene id.
const std::map<std::string_view, std::string> SCENES{
    {"Level01", "Level01"},
    {"Level02", "Level02"},
    {"Level02frame02", "Level02_frame02"},
    {"Level02frame03", "Level02_frame03"},
    {"Level03", "Level03"},
    {"Level03frame02", "Level03_frame02"},
    {"Level03frame03", "Level03_frame03"},
    {"Level04", "Level04"},
    {"Level04frame02", "Level04_frame02"},
    {"Level05", "Level05"},
    {"Level05frame02", "Level05_frame02"},
    {"GameOver", "OriginalGameCompleted"},
};

} // namespace

LevelContainer::LevelContainer() {
    whenJoined({this, &LevelContainer::inseritoInStage});
}

void LevelContainer::inseritoInStage() {
    recordInstance();
    showMessage("");
    showHelp = {Game::getInstance(), &Game::showWalkThrough};
    // Index 0 keeps the scenes beneath the info box. The menu is the first content and is not in
    // scenes_, so the first scene shown removes it for good.
    addChildAt(holder_, 0).addChild(makeSymbol("Menu"));
}

void LevelContainer::goToLevel(std::string_view frame) {
    // The lookup adds an empty entry for a new id, even an unknown one. A null pointer, not a
    // missing entry, therefore means that the scene has not been made.
    std::shared_ptr<Levels>& scene = scenes_[std::string(frame)];
    const bool isKept = scene != nullptr;
    if (!isKept && SCENES.contains(frame)) {
        scene = run().library().make<Levels>(SCENES.at(frame));
    }
    if (!scene) {
        logLine("There is no scene \"{}\"", frame);
        return;
    }
    scene->name = frame;
    // The scene taken out survives, because scenes_ shares its ownership.
    holder_->removeChildren();
    holder_->addChild(scene);
    if (isKept) {
        scene->giaInStage();
    }
}

void LevelContainer::lookAt(std::string_view frameSelected) {
    if (const auto remark = remarkOn(frameSelected)) {
        showMessage(LanguageManager::getMessage(*remark));
        // A new remark restarts the count, so it gets its full time even if it replaces another. A
        // thing without a remark leaves the present message and its count alone.
        framesLeft_ = MESSAGE_FRAMES;
        everyFrame({this, &LevelContainer::countDown});
    }
}

void LevelContainer::showMessage(const std::string& message) {
    infoBox().child<TextField>("infoTXT").setText(message);
    infoBox().visible = !message.empty();
}

void LevelContainer::countDown() {
    // The count is compared before it is lowered: 200 calls find 200 down to 1, and the next finds
    // 0 and clears the box.
    if (framesLeft_-- == 0) {
        stopEveryFrame({this, &LevelContainer::countDown});
        showMessage("");
    }
}

} // namespace larkmoor
