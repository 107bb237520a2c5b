#pragma once

#include "playtest/Playtest.hpp"

#include <nlohmann/json_fwd.hpp>

namespace larkmoor::playtest {

class Words;

/// What a store's file holds now; nothing, if there is none.
nlohmann::ordered_json storeOnDisk(const Playtest& game, const std::string& name);

/// Judges what a script says about the game, such as "not shown tazza or has tazza".
class Claims {
public:
    explicit Claims(Playtest& game) : game_(game) {}

    /// Names the store that `flag` reads, and the list in it that `has` reads.
    void follow(std::string store, std::string itemList);
    bool holds(std::string_view claim) const;

private:
    bool holds(const std::string& kind, Words& words) const;

    Playtest& game_;
    std::string store_;
    std::string itemList_;
};

} // namespace larkmoor::playtest
