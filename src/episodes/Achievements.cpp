#include "episodes/Achievements.hpp"

#include "episodes/Main.hpp"
#include "launcher/Loading.hpp"

namespace larkmoor::episodes {

Achievements::Achievements(Main& main)
    : main_(main), store_(run().store(main.tables.name + "_Avanzamenti")) {}

void Achievements::init() const {
    main_.inventory->setActiveIcons(store_.list(StoreKey::ACTIVE_ICONS).value_or(Store::List{}));
}

bool Achievements::has(ProgressFlag flag) const {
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
