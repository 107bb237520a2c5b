#include "playtest/Targets.hpp"

#include "platform/Run.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/HitMap.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace larkmoor::playtest {

namespace {

void collect(const Container& container, std::vector<DisplayObject*>& into) {
    const Children& children = container.children();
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

Point nearestTo(Point centre, const std::vector<Point>& points) {
    return *std::ranges::min_element(points, {},
                                     [&](Point point) { return distance(point, centre); });
}

std::optional<Point> pointToReach(const DisplayObject& object, const HitMap& map, Search search) {
    // A field or a bitmap is reached by a tap that it takes on behalf of the clip around it.
    Rect box;
    for (const HitMap::Spot& spot : map.spots()) {
        if (spot.target->isInside(object) || spot.art == &object) {
            box = box.united(spot.box.intersected(STAGE_RECT));
        }
    }
    if (box.empty()) {
        return std::nullopt;
    }
    const auto reaches = [&](Point point) {
        const HitMap::Spot* spot = map.spotAt(point);
        return spot != nullptr && (spot->target->isInside(object) || spot->art == &object);
    };
    const double longest = std::max(box.width, box.height);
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
    for (const DisplayObject* object : objectsCalled(target)) {
        if (const auto point = pointToReach(*object, map, search)) {
            return point;
        }
    }
    return std::nullopt;
}

std::vector<Tappable> tappables() {
    constexpr double PITCH = 2;
    const HitMap map(run().stage());
    std::map<const DisplayObject*, std::vector<Point>> hits;
    for (double y = PITCH / 2; y < STAGE_HEIGHT; y += PITCH) {
        for (double x = PITCH / 2; x < STAGE_WIDTH; x += PITCH) {
            const Container* named = &map.targetAt({x, y});
            while (named != nullptr && named->name.empty()) {
                named = named->parent();
            }
            hits[named].push_back({x, y});
        }
    }

    std::vector<Tappable> list;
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
