#pragma once

#include "playtest/Playtest.hpp"

namespace larkmoor::playtest {

/// A story's map. A place is a target that shows while the player is there.
class Ways {
public:
    struct Way {
        std::string from;
        std::string exit; ///< the target to tap
        std::string to;
    };

    void add(Way way);
    /// Taps along the shortest route from wherever the player is.
    void go(Playtest& game, const std::string& place) const;

private:
    /// Empty while no place shows. Of several, such as a close-up and its room, the one named last.
    std::string whereIs(const Playtest& game) const;
    const Way& firstWay(const std::string& from, const std::string& to) const;

    std::vector<Way> ways_;
    std::vector<std::string> places_;
};

} // namespace larkmoor::playtest
