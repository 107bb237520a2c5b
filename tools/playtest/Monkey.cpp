/*
 * Plays the game at random from a seeded generator, one input after another, with short pauses
 * between. Before each input it notes whether a fade, a dialog or a load is under way, so that the
 * tally shows which states the inputs landed in. A round ends with a restart, half the time after
 * a search for the way back to the games menu. The inputs and pauses draw on the same generator,
 * so adding, dropping or reordering a draw changes everything that a seed plays afterwards.
 */
#include "playtest/Monkey.hpp"

#include "platform/core/Log.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/HitMap.hpp"
#include "platform/input/Input.hpp"
#include "platform/time/Tweens.hpp"
#include "playtest/Targets.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace larkmoor::playtest {

namespace {

/// What leads towards the games menu, the most direct first.
constexpr std::array WAYS_OUT{
    "_homeBTN", "_backToGames", "_mainMenu", "_cancel",    "_exit",           "_closeHelp",
    "_close",   "_closeBTN",    "gearIcon",  "backToMenu", "close_CrossProm", "_clickArea",
};
// Where homeBTN is tapped when it shows; headForTheMenu sometimes taps here without it.
constexpr Point HOME_BUTTON{28, 30};
/// Taken only now and then: a wipe of the progress, each time, sends the story back to its start.
constexpr std::array SELDOM{"_resetProgress"};
// A reset button that has been picked is accepted one time in ten; otherwise onAnyTarget draws
// again.
constexpr int SELDOM_ODDS = 10;

std::string at(Point point) {
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
}

// Only the part within the stage counts, so a large object that lies mostly outside does not pass.
// One of full width and 95% of the height does, one of half the height does not.
bool coversTheStage(const DisplayObject& object) {
    constexpr double MOST_OF_IT = 0.9;
    const Rect covered = object.boundsOnStage().intersected(STAGE_RECT);
    return !covered.empty() &&
           covered.width * covered.height >= MOST_OF_IT * STAGE_RECT.width * STAGE_RECT.height;
}

} // namespace

void Monkey::meddle(int mostInputs) {
    for (int left = 1 + random_.below(mostInputs); left > 0 && !hasQuit(); --left) {
        // Counted before the input, because the input itself may begin or end a fade, a dialog or
        // a load.
        count(moment());
        try {
            makeInput();
            pause();
        } catch (const Failure&) {
            // A player may quit the game halfway through a drag.
            if (!hasQuit()) {
                throw;
            }
        }
    }
    if (random_.below(2) == 0) {
        findTheWayOut();
    }
    tell("kill");
    game_.restart();
}

// The ranges of the dice are the odds in percent: 66 for a tap on a target, 10 for a tap anywhere,
// 8 for a drag, 4 for two fingers, 6 for the way to the menu and 6 for a key.
void Monkey::makeInput() {
    Input& input = run().input();
    const int dice = random_.below(100);
    if (dice < 66) {
        tap(onAnyTarget());
    } else if (dice < 76) {
        tap(anywhere());
    } else if (dice < 84) {
        // Drawn in statements of their own, because the order in which a call's arguments are
        // evaluated is not fixed, and the same seed must give the same points.
        const Point from = onAnyTarget();
        const Point to = random_.below(2) == 0 ? onAnyTarget() : anywhere();
        tell("drag from " + at(from) + " to " + at(to));
        game_.drag(from, to);
    } else if (dice < 88) {
        // A second finger comes and goes while the first is down.
        const Point first = onAnyTarget();
        const Point second = onAnyTarget();
        tell("two fingers at " + at(first) + " and " + at(second));
        input.press(first, 1);
        input.press(second, 2);
        game_.waitFrame();
        input.release(second, 2);
        input.release(first, 1);
    } else if (dice < 94) {
        headForTheMenu();
    } else {
        constexpr std::array KEYS{Key::Left, Key::Right, Key::Up, Key::Down, Key::Space};
        const Key key = KEYS.at(std::size_t(random_.below(KEYS.size())));
        // Presses and releases are drawn independently, so a key may go up without having gone
        // down, or stay down through later inputs.
        const bool down = random_.below(2) == 0;
        tell(fmt::format("key {} {}", down ? "down" : "up", int(key)));
        down ? input.keyDown(key) : input.keyUp(key);
    }
}

void Monkey::headForTheMenu() {
    if (game_.shows("homeBTN") || random_.below(4) == 0) {
        // Noted before the tap, which may take the button away. A blind tap at the same point adds
        // nothing.
        tally_.homeButtons += int(game_.shows("homeBTN"));
        tap(HOME_BUTTON);
    } else if (const auto home = pointToReach("_homeBTN", Search::Quick)) {
        ++tally_.homeButtons;
        tap(*home);
    } else if (const auto gear = pointToReach("gearIcon", Search::Quick)) {
        tap(*gear);
        if (hasQuit()) {
            return;
        }
        pause();
        // Looked for anew after the pause, since the tap on the gear has to bring it up first. If
        // it is not there yet, this input ends with the gear.
        if (const auto mainMenu = pointToReach("_mainMenu", Search::Quick);
            mainMenu && !hasQuit()) {
            ++tally_.mainMenus;
            tap(*mainMenu);
        }
    } else if (const auto mainMenu = pointToReach("_mainMenu", Search::Quick)) {
        ++tally_.mainMenus;
        tap(*mainMenu);
    } else {
        tap(onAnyTarget());
    }
}

/// Mostly too short for a fade or a load to end. Half the time a fade, a dialog or a load that
/// begins cuts it short, so that the next input lands in it. Now and then the screen is drawn.
void Monkey::pause() {
    constexpr std::array LONGEST{0.0, 0.2, 0.6, 1.2, 3.0};
    const double longest = LONGEST.at(std::size_t(random_.below(LONGEST.size())));
    const double seconds = random_.real() * longest;
    if (hasQuit()) {
        return;
    }
    // Inside a fade, dialog or load the watching loop below would stop at once, so the whole wait
    // is used there too.
    if (random_.below(2) == 0 || moment().any()) {
        game_.wait(seconds);
    } else {
        const GameTime end = run().clock().now() + fromSeconds(seconds);
        while (run().clock().now() < end && !hasQuit() && !moment().any()) {
            game_.waitFrame();
        }
    }
    if (!hasQuit() && random_.below(20) == 0) {
        game_.screenshot();
    }
}

Monkey::Moment Monkey::moment() const {
    Moment now;
    const Tweens& tweens = run().tweens();
    for (const DisplayObject* object : everythingOnStage()) {
        if (!object->shown()) {
            continue;
        }
        now.dialog |= object->name.ends_with("clickArea");
        now.load |= object->name == "mainLoaderMC";
        // It asks about a tween on the alpha itself, so a large object that merely stays half
        // transparent is no fade.
        now.fade |= tweens.moves(object->alpha) && coversTheStage(*object);
    }
    return now;
}

void Monkey::count(const Moment& moment) {
    ++tally_.inputs;
    tally_.inFades += int(moment.fade);
    tally_.inDialogs += int(moment.dialog);
    tally_.inLoads += int(moment.load);
}

void Monkey::tap(Point point) {
    // Looked up and logged before the tap, which may change the stage or throw; the log then still
    // ends with the input that caused it.
    const std::string hit = HitMap(run().stage()).targetAt(point).name;
    tell("tap " + at(point) + " on " + (hit.empty() ? "nothing" : hit));
    game_.tap(point);
}

void Monkey::tell(const std::string& input) const {
    logLine("Monkey at {:.2f} s: {}", toSeconds(run().clock().now()), input);
}

Point Monkey::anywhere(const Rect& area) {
    // The braces fix the order of the draws: x first, then y.
    return {area.x + random_.real() * area.width, area.y + random_.real() * area.height};
}

// Picks a spot from the hit map and then a point in the part of its box that is on the stage. The
// point is kept only if the hit test gives that same object there, since another may lie on top or
// the shape may not fill its box. After 30 misses, or with no spots at all, it settles for any
// point on the stage.
Point Monkey::onAnyTarget() {
    constexpr int TRIES = 30;
    const HitMap map(run().stage());
    const auto& spots = map.spots();
    for (int tries = 0; tries < TRIES && !spots.empty(); ++tries) {
        const HitMap::Spot& spot = spots[std::size_t(random_.below(int(spots.size())))];
        const Rect box = spot.box.intersected(STAGE_RECT);
        const Point point = anywhere(box);
        const bool isSeldom = std::ranges::find(SELDOM, spot.target->name) != SELDOM.end();
        if (!box.empty() && &map.targetAt(point) == spot.target &&
            (!isSeldom || random_.below(SELDOM_ODDS) == 0)) {
            return point;
        }
    }
    return anywhere();
}

/// Half the time it keeps off the home button as long as it can, so that the ways out of each
/// section itself are tried.
void Monkey::findTheWayOut() {
    constexpr int PATIENCE_SECONDS = 40;
    // Either at once or from second 20 on, which leaves the last 20 rounds for homeBTN if nothing
    // else has worked.
    const int homeFrom = random_.below(2) == 0 ? 0 : PATIENCE_SECONDS / 2;
    // Each round taps at most one way out and then lets a second pass for the game to respond.
    // Rounds 0 to 39 are played, and the menu is looked for once more before the failure. A quit
    // ends the search without failing, but does not count as a way out.
    for (int second = 0; !hasQuit() && !game_.shows("mainLKGameMenu"); ++second) {
        if (second == PATIENCE_SECONDS) {
            throw Failure("there is no way back to the games menu");
        }
        std::optional<Point> point;
        if (second >= homeFrom && game_.shows("homeBTN")) {
            point = HOME_BUTTON;
        }
        for (const auto* way = WAYS_OUT.begin(); !point && way != WAYS_OUT.end(); ++way) {
            point = pointToReach(*way, Search::Quick);
        }
        if (point) {
            tap(*point);
        }
        if (!hasQuit()) {
            game_.wait(1);
        }
    }
    tally_.waysOut += int(!hasQuit());
}

bool Monkey::hasQuit() const {
    return game_.device().application.quitStatus.has_value();
}

} // namespace larkmoor::playtest
