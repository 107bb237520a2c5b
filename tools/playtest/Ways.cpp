/*
 * Keeps the places of a story with the exits between them, and leads the player along them by
 * taps. go finds where the player is, then asks firstWay for one way at a time until the goal is
 * reached.
 */
#include "playtest/Ways.hpp"

#include <algorithm>

namespace larkmoor::playtest {

void Ways::add(Way way) {
    for (const std::string& place : {way.from, way.to}) {
        if (std::ranges::count(places_, place) == 0) {
            places_.push_back(place);
        }
    }
    ways_.push_back(std::move(way));
}

void Ways::go(Playtest& game, const std::string& place) const {
    game.waitUntil([&] { return !whereIs(game).empty(); }, "a known place to show");
    for (std::string here = whereIs(game); here != place;) {
        const Way& way = firstWay(here, place);
        game.tap(way.exit);
        here = way.to;
        // The new place must show before the next exit is tapped, as that exit belongs to it.
        game.waitUntil([&] { return whereIs(game) == here; }, way.exit + " to lead to " + here);
    }
}

std::string Ways::whereIs(const Playtest& game) const {
    const auto here = std::find_if(places_.rbegin(), places_.rend(),
                                   [&](const std::string& place) { return game.shows(place); });
    return here != places_.rend() ? *here : "";
}

// Searches breadth first, so the way it gives begins a route with the fewest taps. With ways from
// A to B, B to C and A to C, going from A to C gives the last of them. The reference points into
// ways_, so an add may invalidate it.
const Ways::Way& Ways::firstWay(const std::string& from, const std::string& to) const {
    // Outwards from the goal, so that the way which first touches `from` begins the route.
    std::vector<std::string> reached{to};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (const Way& way : ways_) {
            if (way.to != reached[next] || std::ranges::count(reached, way.from) > 0) {
                continue;
            }
            if (way.from == from) {
                return way;
            }
            reached.push_back(way.from);
        }
    }
    throw Failure("no way leads from " + from + " to " + to);
}

} // namespace larkmoor::playtest
