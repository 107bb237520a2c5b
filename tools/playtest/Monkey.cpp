#include "playtest/Monkey.hpp"

#include "platform/display/Stage.hpp"
#include "platform/input/HitMap.hpp"
#include "platform/input/Input.hpp"
#include "playtest/Targets.hpp"

#include <array>

namespace larkmoor::playtest {

namespace {

/// What leads towards the games menu, the most direct first.
constexpr std::array WAYS_OUT{
    "_homeBTN", "_backToGames", "_mainMenu", "_cancel",    "_exit",           "_closeHelp",
    "_close",   "_closeBTN",    "gearIcon",  "backToMenu", "close_CrossProm", "_clickArea",
};
constexpr Point HOME_BUTTON{28, 30};

} // namespace

void Monkey::meddle(int mostInputs) {
    for (int left = 1 + random_.below(mostInputs); left > 0 && !hasQuit(); --left) {
        ++inputs_;
        makeInput();
        if (!hasQuit()) {
            pause();
        }
    }
    if (random_.below(2) == 0) {
        findTheWayOut();
    }
    game_.restart();
}

void Monkey::makeInput() {
    Input& input = run().input();
    const int dice = random_.below(100);
    if (dice < 72) {
        game_.tap(onAnyTarget());
    } else if (dice < 82) {
        game_.tap(anywhere());
    } else if (dice < 90) {
        const Point from = onAnyTarget();
        game_.drag(from, random_.below(2) == 0 ? onAnyTarget() : anywhere());
    } else if (dice < 94) {
        // A second finger comes and goes while the first is down.
        const Point first = onAnyTarget();
        const Point second = onAnyTarget();
        input.press(first, 1);
        input.press(second, 2);
        game_.waitFrame();
        input.release(second, 2);
        input.release(first, 1);
    } else {
        constexpr std::array KEYS{Key::Left, Key::Right, Key::Up, Key::Down, Key::Space};
        const Key key = KEYS.at(std::size_t(random_.below(KEYS.size())));
        random_.below(2) == 0 ? input.keyDown(key) : input.keyUp(key);
    }
}

/// Mostly too short for a fade or a load to end. Now and then the screen is drawn.
void Monkey::pause() {
    constexpr std::array LONGEST{0.0, 0.2, 0.6, 1.2, 3.0};
    const double longest = LONGEST.at(std::size_t(random_.below(LONGEST.size())));
    game_.wait(random_.real() * longest);
    if (random_.below(20) == 0) {
        game_.screenshot();
    }
}

Point Monkey::anywhere(const Rect& area) {
    return {area.x + random_.real() * area.width, area.y + random_.real() * area.height};
}

Point Monkey::onAnyTarget() {
    constexpr int TRIES = 30;
    const HitMap map(run().stage());
    const auto& spots = map.spots();
    for (int tries = 0; tries < TRIES && !spots.empty(); ++tries) {
        const HitMap::Spot& spot = spots[std::size_t(random_.below(int(spots.size())))];
        const Rect box = spot.box.intersected(STAGE_RECT);
        if (const Point point = anywhere(box);
            !box.empty() && &map.targetAt(point) == spot.target) {
            return point;
        }
    }
    return anywhere();
}

void Monkey::findTheWayOut() {
    constexpr int PATIENCE_SECONDS = 40;
    for (int second = 0; !hasQuit() && !game_.shows("mainLKGameMenu"); ++second) {
        if (second == PATIENCE_SECONDS) {
            throw Failure("there is no way back to the games menu");
        }
        std::optional<Point> point;
        if (game_.shows("homeBTN")) {
            point = HOME_BUTTON;
        }
        for (const auto* way = WAYS_OUT.begin(); !point && way != WAYS_OUT.end(); ++way) {
            point = pointToReach(*way, Search::Quick);
        }
        if (point) {
            game_.tap(*point);
        }
        if (!hasQuit()) {
            game_.wait(1);
        }
    }
}

bool Monkey::hasQuit() const {
    return game_.device().application.quitStatus.has_value();
}

} // namespace larkmoor::playtest
