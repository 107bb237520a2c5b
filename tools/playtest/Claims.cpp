/*
 * Turns one line of a script into a yes or no by asking the running game and the saves on the
 * disk. An " or " divides the claim first and a leading "not" is taken next; the first word of
 * what remains picks the question. Words gives out the claim from left to right, so each branch
 * must take its words in the order in which they are written.
 */
#include "playtest/Claims.hpp"

#include "platform/services/Store.hpp"
#include "playtest/Words.hpp"

#include <nlohmann/json.hpp>

namespace larkmoor::playtest {

namespace {

using Json = nlohmann::ordered_json;

bool anyHolds(const Record& record, const std::string& fragment) {
    return std::ranges::any_of(record, [&](const std::string& entry) {
        return entry.find(fragment) != std::string::npos;
    });
}

} // namespace

Json storeOnDisk(const Playtest& game, const std::string& name) {
    Store::waitForWrites();
    const std::filesystem::path file = Store::fileFor(game.options().dataFolder, name);
    return std::filesystem::exists(file) ? Store::contentsOf<Json>(file) : Json::object();
}

void Claims::follow(std::string store, std::string itemList) {
    store_ = std::move(store);
    itemList_ = std::move(itemList);
}

bool Claims::holds(std::string_view claim) const {
    constexpr std::string_view OR = " or ";
    // Splitting first makes "not" bind tighter: "not shown tazza or has tazza" is (not shown
    // tazza) or (has tazza). The right side is left unread once the left holds.
    if (const auto split = claim.find(OR); split != std::string_view::npos) {
        return holds(claim.substr(0, split)) || holds(claim.substr(split + OR.size()));
    }
    Words words(claim);
    if (words.command() == "not") {
        return !holds(words.rest());
    }
    const bool verdict = holds(words.command(), words);
    words.finish();
    return verdict;
}

bool Claims::holds(const std::string& kind, Words& words) const {
    if (kind == "shown") {
        return game_.shows(words.word());
    }
    if (kind == "hidden") {
        // Unlike "not shown", this throws Failure for a target that is not on the stage at all,
        // because find does.
        return !game_.find(words.word()).shown();
    }
    if (kind == "reachable") {
        return game_.reaches(words.word());
    }
    if (kind == "text") {
        return game_.showsText(words.rest());
    }
    if (kind == "heard") {
        const std::string fragment = words.rest();
        return anyHolds(game_.device().sound.played, fragment) ||
               anyHolds(game_.device().browser.opened, fragment);
    }
    if (kind == "saved") {
        const Json data = storeOnDisk(game_, words.word());
        const std::string key = words.word();
        // Without a value the key need only exist; with one, as in "saved store coins 5", the
        // parsed JSON must equal it.
        const Json value = words.empty() ? Json() : Json::parse(words.rest());
        return data.contains(key) && (value.is_null() || data[key] == value);
    }
    if (kind == "flag" && !store_.empty()) {
        return storeOnDisk(game_, store_).contains(words.word());
    }
    if (kind == "has" && !store_.empty()) {
        // A missing list becomes a null in this temporary copy, and null iterates as empty, so the
        // claim is false.
        const Json items = storeOnDisk(game_, store_)[itemList_];
        return std::find(items.begin(), items.end(), words.word()) != items.end();
    }
    throw Failure("a claim is shown, hidden, reachable, text, heard or saved, or in a story flag "
                  "or has");
}

} // namespace larkmoor::playtest
