/*
 * Passes its taps to the shared help-button handler, with itself as both clips.
 */
#include "adventure/windows/HelpMC.hpp"

#include "story/HelpButtons.hpp"

namespace larkmoor {

HelpMC::HelpMC() {
    listen(events::TAP, {this, [this](Event& tap) { obeyHelpButton(tap, *this, *this); }});
}

} // namespace larkmoor
