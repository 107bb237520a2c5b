/*
 * Closes a help window or turns its pages by the name of the object tapped; a tap on anything else
 * is stopped too, but changes nothing.
 */
#include "story/HelpButtons.hpp"

namespace larkmoor {

void obeyHelpButton(Event& tap, DisplayObject& window, Clip& pages) {
    tap.stop();
    const std::string& tapped = tap.target->name;
    if (tapped == "_closeHelp" || tapped == "_closeNoAD") {
        window.removeFromParent();
    } else if (tapped == "_helpBack") {
        pages.previousFrame();
    } else if (tapped == "_helpFwd") {
        pages.nextFrame();
    }
}

} // namespace larkmoor
