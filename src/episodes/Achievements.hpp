#pragma once

#include "launcher/ProgressStore.hpp"

#include <set>

namespace larkmoor::episodes {

class Main;

/// An episode's progress, in a store of its own. It only grows. Every save holds the item bar as it
/// is at that moment, so a step that gives an item does so before it reaches its flag.
class Achievements {
public:
    explicit Achievements(Main& main);

    /// Puts the saved items into the bar.
    void init() const;

    bool has(ProgressFlag flag) const;
    void reached(ProgressFlag flag);
    /// It counts as not reached until it is reached again, or until the next run.
    void forget(ProgressFlag flag) { forgotten_.insert(flag.key); }

    void saveIcons() { save(""); }
    /// Saves the icon's name, in an episode that saves gained items.
    void iconGained(std::string_view icon);
    /// Whether such an episode has ever had the icon.
    bool isItemAlreadyPickedUp(std::string_view icon) const { return store_.has(icon); }

private:
    void save(std::string_view key);

    Main& main_;
    Store& store_;
    std::set<std::string_view> forgotten_;
};

} // namespace larkmoor::episodes
