#pragma once

#include "platform/display/DisplayObject.hpp"

/// How a page of a dialog comes and goes: the speaker by the side that its name ends in, and the
/// text box by the bottom edge.
namespace larkmoor::DialogMotions {

constexpr double IN_SECONDS = 1;
constexpr double OUT_SECONDS = 0.7;
/// Of the still behind a dialog.
constexpr double BLUR = 7;

/// Puts the text box where it waits for the first page.
void park(DisplayObject& textBox);
void slideIn(DisplayObject& speaker, DisplayObject& textBox);
void slideOut(DisplayObject& speaker, DisplayObject& textBox, Callback gone);

} // namespace larkmoor::DialogMotions
