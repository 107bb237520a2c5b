/*
 * Shows the icons of the items held and animates an item's arrival, its use and the joining of two
 * items. The icons are in the column from the start, and holds() reads possession off them:
 * visible, and not the one in leaving_. Two icons tapped in a row are tried as a pair. Each
 * animation calls createBg4Inventory() at its start and RemoveBtmpBG() at its end, and the counter
 * that these share brings the game area back after the last one. init() has to run first, since it
 * makes the holder for the still.
 */
#include "adventure/Inventario.hpp"

#include "adventure/Achievements.hpp"
#include "adventure/Game.hpp"
#include "adventure/LevelContainer.hpp"
#include "adventure/Sounds.hpp"
#include "platform/core/Log.hpp"
#include "platform/time/Tweens.hpp"
#include "story/Pictures.hpp"

#include <utility>

namespace larkmoor {

namespace {

struct Combination {
    std::string_view one;
    std::string_view other;
    std::string_view result;
};

// A result can be an ingredient in turn: batterie and foil make batteryfoil, which makes
// spazzolinoMelt with spazzolino. No two rows have the same pair, so a tap matches one row at
// most.
constexpr std::array COMBINATIONS{
    Combination{Item::cassetta, Item::smartphone, Item::SmartTape},
    Combination{Item::saldatore, Item::bombola, Item::SaldaGas},
    Combination{Item::batterie, Item::radio, Item::BatterRadio},
    Combination{Item::mokaopen, Item::caffebusta, Item::moka},
    Combination{Item::mokahot, Item::tazzina, Item::tazzacaffe},
    Combination{Item::batterie, Item::foil, Item::batteryfoil},
    Combination{Item::batteryfoil, Item::spazzolino, Item::spazzolinoMelt},
    Combination{Item::bastone, Item::ventosa, Item::sturalavandini},
};

constexpr double ASIDE_X = 80;
constexpr double TOGGLE_IN = 180; ///< the toggle button's rotation while the column is in
constexpr double BLUR = 5;

} // namespace

void Inventario::init() {
    visible = false;
    takesTaps = false;
    caselle().listen(events::TAP, {this, &Inventario::iconClickedProcess});
    for (const auto& icon : caselle().children()) {
        icon->visible = false;
    }
    // Index 0 puts the still behind the icons, so that an animated item passes in front of it.
    stillHolder_ = &addChildAt(std::make_shared<Container>(), 0);
    toggle().moveTo({700, 80});
    toggle().rotation = TOGGLE_IN;
    // The button's rotation is the only record of whether the column is in or out. At 180 a tap
    // slides it out, at 0 it slides it in.
    toggle().listen(events::TAP, {this, [this] { slide(toggle().rotation != TOGGLE_IN); }});
    Achievements::setUpRegisteredIcons();
}

bool Inventario::holds(std::string_view item) const {
    const Clip* icon = findIcon(item);
    // An item in use stays visible while it flies out, so visibility alone would still count it as
    // held.
    return icon != nullptr && icon->visible && icon != leaving_.get();
}

std::vector<std::string> Inventario::getActiveIcons() const {
    std::vector<std::string> items;
    for (const auto& icon : caselle().children()) {
        if (holds(icon->name)) {
            items.push_back(icon->name);
        }
    }
    return items;
}

void Inventario::setActiveIcons(const std::vector<std::string>& icons) {
    for (const std::string& item : icons) {
        // A visible icon has its slot already. Skipping it keeps a name that is listed twice from
        // being placed twice.
        if (Clip* icon = findIcon(item); icon != nullptr && !icon->visible) {
            icon->visible = true;
            slots_.place(*icon);
        }
    }
}

void Inventario::activateIcon(std::string_view mcName) {
    Clip* icon = findIcon(mcName);
    if (icon == nullptr) {
        logLine("The item column has no icon \"{}\"", mcName);
    }
    // A visible icon means that the item is held, or is just flying out. An item used up earlier
    // has lost its icon in removeIcon(), so it takes the path of an unknown name and is logged.
    if (icon == nullptr || icon->visible) {
        return;
    }
    // A slide under way would go on moving the column during the flight. It is cut short, and the
    // column, the still's holder and the button are set to the state that slide(true) ends in.
    stopTweens(*this);
    x = stillHolder_->x = 0;
    toggle().rotation = TOGGLE_IN;
    if (Game& game = *Game::getInstance(); game.gameSection == GameSection::Adventure) {
        game.gameLevel->lookAt(mcName);
    }
    playSound(Sound::OBJECT_PICK);
    icon->visible = true;
    // One item flies at a time. Another that arrives during the flight goes straight to its slot
    // and starts no animation of its own.
    flyingIn_ ? slots_.place(*icon) : flyIn(*icon);
    Achievements::saveIcons();
}

/// From the finger to the middle of the stage, and from there to its slot.
void Inventario::flyIn(Clip& icon) {
    createBg4Inventory();
    flyingIn_ = &icon;
    ColumnSlots::flyToCentre(icon);

    // The steps of an animation hang on the clock and not on its tweens, which the next animation
    // may take over.
    delayedCall(ColumnSlots::FLIGHT_SECONDS,
                {this, [this] {
                     // Emptying flyingIn_ lets the next item fly. The icon may have been used up
                     // or joined to another while it was in the air, and then it must not get a
                     // slot.
                     if (const auto landed = std::exchange(flyingIn_, {});
                         landed && holds(landed->name)) {
                         slots_.append(*landed.get());
                         slots_.settle(showingOff_.get());
                     }
                     // This runs even if the item has gone, because createBg4Inventory() has
                     // counted the animation and the count must come down again.
                     delayedCall(ColumnSlots::SETTLE_SECONDS, {this, &Inventario::RemoveBtmpBG});
                 }});
}

void Inventario::iconClickedProcess(Event& tap) {
    tap.stop();
    Clip* tapped = findIcon(tap.target->name);
    // A tap on something other than a held item leaves the selection and the previous tap as they
    // were.
    if (tapped == nullptr || !holds(tapped->name)) {
        return;
    }
    for (const auto& icon : caselle().children()) {
        static_cast<Clip&>(*icon).goToFrame(icon.get() == tapped ? "CLICKED" : "START");
    }
    iconSelectedName = tapped->name;
    playSound(Sound::CLICK);
    // The latest tap always becomes the first half of the next pair: after taps on A, B and C, the
    // pairs tried are A with B and B with C. The previous item may have been used up since, hence
    // the second test. The same icon tapped twice matches no row.
    if (const auto previous = std::exchange(firstIconClicked_, tapped);
        previous && holds(previous->name)) {
        checkIconCombination(*previous.get(), *tapped);
    }
}

void Inventario::checkIconCombination(Clip& previous, Clip& tapped) {
    for (const auto& [one, other, result] : COMBINATIONS) {
        const bool isPair = (previous.name == one && tapped.name == other) ||
                            (previous.name == other && tapped.name == one);
        // The result's icon must exist and be hidden. If the result is held already, or was used
        // up and removed, both ingredients stay in the column.
        if (Clip* made = findIcon(result); isPair && made != nullptr && !made->visible) {
            previous.visible = tapped.visible = false;
            slots_.remove(previous);
            slots_.replace(tapped, *made);
            createCombinedIcon(*made);
        }
    }
}

/// Out to the middle of the stage, a pause, and back to the finger.
void Inventario::createCombinedIcon(Clip& result) {
    constexpr double OUT = 0.5;
    constexpr double PAUSE = 0.65;
    constexpr double BACK = 0.35;
    // Read once, so that the item returns to where the tap was, even if the finger has moved
    // since.
    const Point finger = pointer();
    result.visible = true;
    result.moveTo(finger);
    result.setScale(ColumnSlots::FULL_SCALE);
    showingOff_ = &result;
    createBg4Inventory();
    Achievements::saveIcons();

    tween(result, OUT, {.x = STAGE_CENTRE.x, .y = STAGE_CENTRE.y, .scale = 2},
          {.ease = ease::cubicOut});
    // The delay of 1.15 s covers the way out and the pause, so the two tweens never pull at the
    // icon together. The way back ends at 1.5 s, which is when the call below is due.
    tween(result, BACK, {.x = finger.x, .y = finger.y, .scale = ColumnSlots::FULL_SCALE},
          {.ease = ease::cubicOut, .delay = OUT + PAUSE});
    delayedCall(OUT + PAUSE + BACK, {this, [this] {
                                         // Emptied first, so that settle() in reOrderIcons() is no
                                         // longer given this icon as the one on show.
                                         showingOff_ = {};
                                         reOrderIcons();
                                     }});
}

void Inventario::removeIcon() {
    constexpr double SECONDS = 0.5;
    // This covers an empty selection and an item used up before. It also guarantees that
    // findIcon() below finds an icon to dereference.
    if (!holds(iconSelectedName)) {
        return;
    }
    Clip& icon = *findIcon(iconSelectedName);
    createBg4Inventory();
    leaving_ = &icon;
    slots_.remove(icon);
    tween(icon, SECONDS, {.x = 650, .scale = 1}, {.ease = ease::expoOut});
    // Starts as the first tween ends: half a second to x 650, then half a second to the stage's
    // right edge while shrinking to nothing.
    tween(icon, SECONDS, {.x = STAGE_WIDTH, .scale = 0}, {.ease = ease::expoIn, .delay = SECONDS});
    delayedCall(2 * SECONDS, {&icon, [this, &icon] {
                                  icon.removeFromParent();
                                  reOrderIcons();
                              }});
}

void Inventario::reOrderIcons() {
    slots_.settle(showingOff_.get());
    delayedCall(1, {this, &Inventario::RemoveBtmpBG});
    Achievements::saveIcons();
}

void Inventario::moveAway() {
    toggle().visible = true;
    slide(false);
}

void Inventario::moveIn() {
    slide(true);
}

void Inventario::slide(bool in) {
    // The rotation changes at once and not when the slide ends, so a tap in mid-slide already
    // turns the column round.
    toggle().rotation = in ? TOGGLE_IN : 0;
    // The holder is a child of the column and would move with it. Giving it the opposite offset
    // cancels that: with the column at 80 the holder is at -80, and the still stays at 0.
    tween(*this, 0.45, {.x = in ? 0 : ASIDE_X},
          {.ease = ease::expoOut, .onUpdate = {this, [this] { stillHolder_->x = -x; }}});
}

/// Puts a blurred still in place of the game area, for an animation to play over.
void Inventario::createBg4Inventory() {
    Game& game = *Game::getInstance();
    Clip* infoBox =
        game.gameSection == GameSection::Adventure ? &game.gameLevel->infoBox() : nullptr;
    // The box is hidden while the still is taken, so that its message is not blurred into the
    // picture, and is shown again only if it was visible before. The extra chapters have no such
    // box.
    const bool showsMessage = infoBox != nullptr && std::exchange(infoBox->visible, false);
    // The holder has one still at a time. RemoveBtmpBG() relies on this when it fades the front
    // child.
    stillHolder_->removeChildren();
    stillHolder_->addChild(blurredStill(*game.gameContainer, BLUR, WHITE));
    if (showsMessage) {
        infoBox->visible = true;
    }
    ++runningAnimations_;
    game.hideGameArea(*this, true);
    game.smoothFrames(*this, true);
}

/// An animation has ended. After the last, the game area is back and the still fades.
void Inventario::RemoveBtmpBG() {
    // If a combination starts while an item is flying in, the count is 2. The first to end lowers
    // it to 1 and leaves everything hidden; the second gets past this line.
    if (--runningAnimations_ > 0) {
        return;
    }
    // The game area returns before the fade begins, so that the fading still has it to uncover.
    Game::getInstance()->hideGameArea(*this, false);
    const Callback faded{this, [this] {
                             stillHolder_->removeChildren();
                             Game::getInstance()->smoothFrames(*this, false);
                         }};
    tween(*stillHolder_->children().front(), 0.5, {.alpha = 0}, {.then = faded});
}

} // namespace larkmoor
