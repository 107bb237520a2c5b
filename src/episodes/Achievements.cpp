/*
 * Keeps an episode's progress flags and active items in a store named after the episode. init puts
 * the saved items back into the inventory, and reached and iconGained both save through one
 * method. Each save also writes the current items and flushes the store, so flags and items stay
 * in step.
 */
#include "episodes/Achievements.hpp"

#include "episodes/Main.hpp"
#include "launcher/Loading.hpp"
#include "platform/core/Log.hpp"

namespace larkmoor::episodes {

Achievements::Achievements(Main& main)
    : main_(main), store_(run().store(main.tables.name + "_Avanzamenti")) {}

void Achievements::init() const {
    const Store::List items = store_.list(StoreKey::ACTIVE_ICONS).value_or(Store::List{});
    main_.inventory->setActiveIcons(items);
    for (const std::string& item : items) {
        if (main_.inventory->heldIcon(item) == nullptr) {
            // Such an item is just logged; it has already been passed to the inventory.
            logLine("The saved {} of {} hold \"{}\", which is no item of the episode's",
                    StoreKey::ACTIVE_ICONS, main_.tables.name, item);
        }
    }
}

bool Achievements::has(ProgressFlag flag) const {
    // A flag in forgotten_ counts as not reached, although the store still has it, until reached
    // takes it out.
    return store_.has(flag.key) && !forgotten_.contains(flag.key);
}

void Achievements::reached(ProgressFlag flag) {
    forgotten_.erase(flag.key);
    save(flag.key);
}

void Achievements::iconGained(std::string_view icon) {
    if (main_.tables.savesGainedItems) {
        save(icon);
    }
}

void Achievements::save(std::string_view key) {
    if (main_.tables.reportsToLauncher) {
        Loading::getInstance()->_analytics.analyticsTracking(
            (main_.tables.name + " progress: ").append(key));
    }
    if (!key.empty()) {
        store_.set(key, true);
    }
    store_.set(StoreKey::ACTIVE_ICONS, main_.inventory->getActiveIcons());
    store_.flush();
}

} // namespace larkmoor::episodes
