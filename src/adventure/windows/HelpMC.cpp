#include "adventure/windows/HelpMC.hpp"

namespace larkmoor {

HelpMC::HelpMC() {
    listen(events::TAP, {this, &HelpMC::onTap});
}

void HelpMC::onTap(Event& tap) {
    tap.stop();
    const std::string& tapped = tap.target->name;
    if (tapped == "_closeHelp" || tapped == "_closeNoAD") {
        removeFromParent();
    } else if (tapped == "_helpBack") {
        previousFrame();
    } else if (tapped == "_helpFwd") {
        nextFrame();
    }
}

} // namespace larkmoor
