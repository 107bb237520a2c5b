/*
 * Finds objects on the stage by name, and the points at which a tap would reach them. Names are
 * matched by walking the display tree, while reach is decided by a HitMap built from the stage
 * anew in each call that needs one, so the points hold only until the stage changes. pointToReach
 * and reachOf bound the target by the map's spots and then test a grid of points in that area.
 * tappables works the other way round: it tests the whole stage and sorts the points by the named
 * object they hit.
 */
#include "playtest/Targets.hpp"

#include "platform/Run.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/HitMap.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace larkmoor::playtest {

namespace {

/// Of the grids that look for what a finger can hit.
constexpr double PITCH = 2;

void collect(const Container& container, std::vector<DisplayObject*>& into) {
    const Children& children = container.children();
    // Children lie from bottom to top, so going backwards puts the topmost first. A container
    // comes before its own contents.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        into.push_back(child->get());
        if (const Container* inner = (*child)->asContainer()) {
            collect(*inner, into);
        }
    }
}

bool isCalled(const DisplayObject& object, std::string_view target) {
    const auto slash = target.rfind('/');
    if (target.empty() || object.name != target.substr(slash + 1)) {
        return false;
    }
    if (slash == std::string_view::npos) {
        return true;
    }
    // The outer names may belong to containers at any distance, so menu/play also finds a play
    // that sits in another clip within menu. The search goes on past a container whose own name
    // fits but whose surroundings do not.
    for (const Container* around = object.parent(); around != nullptr; around = around->parent()) {
        if (isCalled(*around, target.substr(0, slash))) {
            return true;
        }
    }
    return false;
}

std::string pathOf(const DisplayObject& object) {
    const std::string outer = object.parent() != nullptr ? pathOf(*object.parent()) : "";
    return outer + (outer.empty() || object.name.empty() ? "" : "/") + object.name;
}

/// The middles of a grid of cells over `box`, each at most `pitch` across. There is one at its
/// centre.
std::vector<Point> gridOver(const Rect& box, double pitch) {
    // Or-ing with 1 makes the count odd, which puts the middle cell on the centre. A width of 10
    // at a pitch of 3 gives 4, then 5 columns, each 2 across.
    const int columns = int(std::ceil(box.width / pitch)) | 1;
    const int rows = int(std::ceil(box.height / pitch)) | 1;
    std::vector<Point> points;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            points.push_back({box.x + box.width * (column + 0.5) / columns,
                              box.y + box.height * (row + 0.5) / rows});
        }
    }
    return points;
}

// There must be at least one point, since the end that min_element gives for none cannot be
// dereferenced.
Point nearestTo(Point centre, const std::vector<Point>& points) {
    return *std::ranges::min_element(points, {},
                                     [&](Point point) { return distance(point, centre); });
}

/// A field or a bitmap is reached by a tap that it takes on behalf of the clip around it.
bool isFor(const HitMap::Spot* spot, std::span<const DisplayObject* const> objects) {
    return spot != nullptr && std::ranges::any_of(objects, [&](const DisplayObject* object) {
               return spot->target->isInside(*object) || spot->art == object;
           });
}

/// Round the spots that a tap on one of them could hit.
Rect areaOf(std::span<const DisplayObject* const> objects, const HitMap& map) {
    Rect area;
    for (const HitMap::Spot& spot : map.spots()) {
        if (isFor(&spot, objects)) {
            area = area.united(spot.box.intersected(STAGE_RECT));
        }
    }
    return area;
}

std::optional<Point> pointToReach(const DisplayObject& object, const HitMap& map, Search search) {
    const std::array objects{&object};
    const Rect box = areaOf(objects, map);
    if (box.empty()) {
        return std::nullopt;
    }
    const auto reaches = [&](Point point) { return isFor(map.spotAt(point), objects); };
    const double longest = std::max(box.width, box.height);
    // Goes from coarse to fine and stops at the first grid with a hit, so most of the work is
    // spared where the centre can be hit. For a box of 110 by 40 the first pitch tests 1 point,
    // the second 11 by 5, and the thorough one, at 2.2, 51 by 19.
    std::vector pitches{longest, longest / 11};
    if (search == Search::Thorough) {
        pitches.push_back(std::min(longest / 50, 4.0));
    }
    for (const double pitch : pitches) {
        std::vector<Point> points = gridOver(box, pitch);
        std::erase_if(points, std::not_fn(reaches));
        if (!points.empty()) {
            return nearestTo(box.centre(), points);
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<DisplayObject*> everythingOnStage() {
    std::vector<DisplayObject*> all;
    collect(run().stage(), all);
    return all;
}

std::vector<DisplayObject*> objectsCalled(const std::string& target) {
    std::vector<DisplayObject*> found = everythingOnStage();
    std::erase_if(found, [&](const DisplayObject* object) { return !isCalled(*object, target); });
    return found;
}

std::optional<Point> pointToReach(const std::string& target, Search search) {
    const HitMap map(run().stage());
    // An object that is covered gives no point, and the next one of the same name gets its turn.
    for (const DisplayObject* object : objectsCalled(target)) {
        if (const auto point = pointToReach(*object, map, search)) {
            return point;
        }
    }
    return std::nullopt;
}

Rect reachOf(const std::string& target, std::span<const Rect> keptOut) {
    const HitMap map(run().stage());
    const std::vector<DisplayObject*> found = objectsCalled(target);
    const std::vector<const DisplayObject*> objects(found.begin(), found.end());
    const Rect area = areaOf(objects, map);
    Rect box;
    const int columns = int(std::ceil(area.width / PITCH));
    const int rows = int(std::ceil(area.height / PITCH));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const double x = area.x + (column + 0.5) * PITCH;
            const double y = area.y + (row + 0.5) * PITCH;
            const Point point{x, y};
            if (isFor(map.spotAt(point), objects) &&
                std::ranges::none_of(keptOut,
                                     [&](const Rect& out) { return out.contains(point); })) {
                // Each hit adds the whole cell round its point, so a single hit gives a box of 2
                // by 2. The box spans the gaps between hits, so points in keptOut can still lie
                // within it.
                box = box.united(Rect{x, y, 0, 0}.grown(PITCH / 2));
            }
        }
    }
    return box;
}

std::vector<Tappable> tappables() {
    const HitMap map(run().stage());
    std::map<const DisplayObject*, std::vector<Point>> hits;
    for (int row = 0; row < int(STAGE_HEIGHT / PITCH); ++row) {
        for (int column = 0; column < int(STAGE_WIDTH / PITCH); ++column) {
            const double x = (column + 0.5) * PITCH;
            const double y = (row + 0.5) * PITCH;
            const Container* named = &map.targetAt({x, y});
            // A hit on something without a name goes to the nearest named container around it. If
            // there is none, the points gather under null, which matches no object below.
            while (named != nullptr && named->name.empty()) {
                named = named->parent();
            }
            hits[named].push_back({x, y});
        }
    }

    std::vector<Tappable> list;
    // The map is sorted by address, so the list follows everythingOnStage to come out topmost
    // first.
    for (const DisplayObject* object : everythingOnStage()) {
        if (const auto hit = hits.find(object); hit != hits.end()) {
            Rect box;
            for (const Point point : hit->second) {
                box = box.united(Rect{point.x, point.y, 0, 0}.grown(PITCH / 2));
            }
            list.push_back(
                {object->name, pathOf(*object), nearestTo(box.centre(), hit->second), box});
        }
    }
    return list;
}

} // namespace larkmoor::playtest
