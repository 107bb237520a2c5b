/*
 * Turns taps on named clips into room actions and events. A tap first goes to onControl(); if that
 * declines, the clip's name is split into a thing and a suffix, and the suffix picks the branch.
 * The branches change the visibility of children and the inventory, and report through bus(). The
 * black square for fades is made when the room joins the stage, so assolvenza() can only be used
 * after that.
 */
#include "adventure/Room.hpp"

#include "adventure/Game.hpp"
#include "adventure/Inventario.hpp"
#include "adventure/Sounds.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Shape.hpp"
#include "platform/time/Tweens.hpp"

namespace larkmoor {

namespace {

constexpr double FADE_SECONDS = 0.5;
constexpr double USED_ARROW_SCALE = 0.8;
constexpr double PROTEST_SECONDS = 1.5;

/// Whoever objects when a guarded item is reached for.
bool isActor(const DisplayObject& object) {
    return object.name.find("actor_alt") != std::string::npos;
}

} // namespace

Room::Room() {
    whenJoined({this, &Room::inseritoInStage});
}

Inventario& Room::inventory() {
    return *Game::getInstance()->_inventario;
}

void Room::inseritoInStage() {
    listen(events::TAP, {this, &Room::_hitClickedProcess});
    listen(events::JOINED_STAGE, {this, &Room::makeRoomForWindow});
    square_ = shared(addChild(std::make_shared<Shape>(STAGE_RECT, BLACK)));
    square_->alpha = 0;
    // The square covers the whole stage, so it must let taps through to the hotspots below it
    // while it is transparent.
    square_->takesTaps = false;
}

void Room::assolvenza(std::string destination) {
    // The callback owns its copy of the destination, because it runs only when the fade to black
    // has ended, after this call has returned.
    const Callback dissolvenza{this, [this, destination = std::move(destination)] {
                                   arrive(destination);
                                   tween(*square_, FADE_SECONDS, {.alpha = 0});
                               }};
    tween(addChild(square_), FADE_SECONDS, {.alpha = 1}, {.then = dissolvenza});
}

void Room::_hitClickedProcess(Event& tap) {
    tap.stop();
    DisplayObject& hotspot = *tap.target;
    if (onControl(hotspot)) {
        return;
    }
    const std::string whole = hotspot.name;
    std::string thing;
    // When the suffix is absent, find() gives npos, substr() returns the whole name and the sizes
    // are equal. For "tazza_pick" and "_pick", thing becomes "tazza", 5 letters against 10.
    const auto has = [&](std::string_view suffix) {
        thing = whole.substr(0, whole.find(suffix));
        return thing.size() < whole.size();
    };

    if (has("_info")) {
        lookAt(thing);
    } else if (has("_custom") || has("_look")) {
        bus().dispatch(whole);
    } else if (has("_ArrowOut")) {
        bus().dispatch("Arrow Out");
        hotspot.setScale(USED_ARROW_SCALE);
        assolvenza(thing);
    } else if (has("_arrow")) {
        hotspot.setScale(USED_ARROW_SCALE);
        turnTo(thing);
    } else if (has("_move")) {
        lookAt(whole);
        moveThing(thing, hotspot);
    } else if (has("_use")) {
        lookAt(whole);
        useItem(thing);
    } else if (has("_code")) {
        openWindow(thing + "_keyCode", "");
    } else if (has("_computing")) {
        openWindow(thing + "_Computer", thing + "_ActivateComputerRiddle");
    } else if (has("_riddle")) {
        openRiddle(thing);
    } else if (has("_pick_alt")) {
        // Tested before "_pick", which such a name contains as well and which would otherwise take
        // the item unguarded.
        pickGuardedItem(thing);
    } else if (has("_pick")) {
        pickItem(thing);
    }
}

DisplayObject* Room::partner(std::string_view childName) const {
    DisplayObject* found = findChild(childName);
    if (found == nullptr) {
        logLine("The room has no clip \"{}\"", childName);
    }
    return found;
}

void Room::moveThing(const std::string& thing, DisplayObject& hotspot) {
    if (DisplayObject* moved = partner(thing)) {
        // Reads the old visibility before the next line changes it: the first tap on a hidden
        // child shows it and keeps the hotspot, and the second removes the hotspot.
        hotspot.visible = !moved->visible;
        moved->visible = true;
    }
    bus().dispatch(thing + "_move");
}

void Room::useItem(const std::string& item) {
    if (item != inventory().iconSelectedName) {
        bus().dispatch(item + "_try2use");
        return;
    }
    inventory().removeIcon();
    bus().dispatch(item + "_use");
    inventory().iconSelectedName.clear();
    lookAt("solved");
    playSound(Sound::SOLVED);
}

void Room::openWindow(const std::string& window, const std::string& event) {
    inventory().moveAway();
    if (DisplayObject* opened = partner(window)) {
        opened->visible = true;
        lastWindow_ = opened;
    }
    if (!event.empty()) {
        bus().dispatch(event);
    }
}

/// A window may have been left open, and the column, which is in by now, would cover its controls.
void Room::makeRoomForWindow() const {
    if (lastWindow_ && lastWindow_->visible) {
        inventory().moveAway();
    }
}

void Room::openRiddle(const std::string& thing) {
    openWindow(thing + "_CableRiddle", thing + "_ActivateCableRiddle");
}

void Room::protest() {
    playSound(Sound::HEY_SOUND);
}

// For "a_b" this takes a while it is shown and b once a is hidden, without checking that b is
// shown. A single name whose child is hidden takes nothing.
void Room::pickItem(const std::string& items) {
    const auto split = items.find('_');
    const std::string first = items.substr(0, split);
    if (isShown(first)) {
        take(first);
    } else if (split != std::string::npos) {
        take(items.substr(split + 1));
    }
}

void Room::pickGuardedItem(const std::string& item) {
    if (alt_unlocked) {
        pickItem(item);
        hideActors();
        // One permit is used up by one tap, even when pickItem() found nothing to take.
        alt_unlocked = false;
        return;
    }
    for (const auto& actor : children()) {
        if (isActor(*actor)) {
            actor->visible = true;
            protest();
        }
    }
    delayedCall(PROTEST_SECONDS, {this, &Room::hideActors});
}

void Room::take(const std::string& item) {
    if (DisplayObject* lying = partner(item)) {
        lying->visible = false;
    }
    inventory().activateIcon(item);
    bus().dispatch(item + "_pick");
}

bool Room::isShown(std::string_view childName) const {
    const DisplayObject* found = partner(childName);
    return found != nullptr && found->visible;
}

// Clips that are not actors keep the visibility they had, as it is combined with true.
void Room::hideActors() const {
    for (const auto& actor : children()) {
        actor->visible &= !isActor(*actor);
    }
}

} // namespace larkmoor
