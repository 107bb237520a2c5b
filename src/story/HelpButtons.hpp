#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

/// Answers a tap inside a help window, which has a page on each frame of `pages`. The tap goes no
/// further.
void obeyHelpButton(Event& tap, DisplayObject& window, Clip& pages);

} // namespace larkmoor
