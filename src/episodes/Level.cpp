/*
 * Changes rooms behind a veil and switches clips on the room that is showing. goToRoom drops the
 * veil; changeRoom then shows a room that levMC_ already holds, or leaves the loading and the
 * lifting of the veil to the story. putOnScreen sets currentRoom_, on which the visibility calls
 * and the rules work.
 */
#include "episodes/Level.hpp"

#include "platform/display/Shape.hpp"
#include "platform/time/Tweens.hpp"

namespace larkmoor::episodes {

// The rooms' container is added before the veil's, which puts the veil on top.
Level::Level(Main& main)
    : main_(main), levMC_(main.levManager->addChild(std::make_shared<Container>())),
      dissolvenzaMC_(main.levManager->addChild(std::make_shared<Container>())) {
    dissolvenzaMC_.name = "dissolvenzaMC";
    dissolvenzaMC_.addChild(std::make_shared<Shape>(STAGE_RECT, BLACK));
    dissolvenzaMC_.alpha = 0;
    dissolvenzaMC_.visible = false;
}

void Level::goToRoom(std::string_view what) {
    // The name is copied, because the caller's text may be gone by the time the veil is down.
    dropVeil({this, [this, name = std::string(what)] { changeRoom(name); }});
}

void Level::changeRoom(const std::string& name) {
    if (Clip* kept = levMC_.findChild<Clip>(name)) {
        putOnScreen(*kept);
        roomShownAgain();
        liftVeil();
    } else {
        loadRoom(name);
    }
}

void Level::addRoom(const std::shared_ptr<Clip>& room) {
    putOnScreen(levMC_.addChild(room));
}

void Level::putOnScreen(Clip& room) {
    for (const auto& other : levMC_.children()) {
        other->visible = other.get() == &room;
    }
    currentRoom_ = &room;
}

void Level::setVisibilityMC(std::string_view clip, bool visible, std::string_view father) const {
    const Clip* holder = father.empty() ? currentRoom_ : currentRoom_->findChild<Clip>(father);
    if (DisplayObject* found = holder != nullptr ? holder->findChild(clip) : nullptr) {
        found->visible = visible;
    }
}

void Level::applyRules(const std::vector<Rule>& rules) const {
    for (const Rule& rule : rules) {
        // A rule without an `unless` key depends on its flag alone. Where two rules name the same
        // clip the later one wins, and within a rule hiding wins over showing.
        if (has(rule.flag) && (rule.unless.key.empty() || !has(rule.unless))) {
            for (const std::string_view clip : rule.shows) {
                show(clip, rule.inside);
            }
            for (const std::string_view clip : rule.hides) {
                hide(clip, rule.inside);
            }
        }
    }
}

void Level::dropVeil(Callback atBlack) {
    dissolvenzaMC_.raise();
    dissolvenzaMC_.visible = true;
    tween(dissolvenzaMC_, VEIL_SECONDS, {.autoAlpha = 1});
    // A timer of its own runs the callback, so it does not depend on the tween reaching its end.
    delayedCall(VEIL_SECONDS, std::move(atBlack));
}

void Level::liftVeil(double seconds, Callback lifted) {
    dissolvenzaMC_.raise();
    // Starting from full black lets a story open with this call, when no dropVeil has come before
    // it.
    dissolvenzaMC_.alpha = 1;
    dissolvenzaMC_.visible = true;
    tween(dissolvenzaMC_, seconds, {.autoAlpha = 0}, {.then = std::move(lifted)});
}

} // namespace larkmoor::episodes
