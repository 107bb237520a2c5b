#pragma once

#include "platform/display/Clip.hpp"

/// How the start menu's clip is fitted out with the pictures of its own movie.
namespace larkmoor::StartMenu {

/// The children of that movie's root.
enum Picture : std::size_t {
    FRAME,
    BACKGROUND,
    ADVENTURE_BUTTON,
    CHAPTERS_BUTTON,
    RESET_BUTTON,
    PICTURE_COUNT
};

/// Makes the picture the look of a push button, which shrinks to half its size while pressed.
void dressButton(Clip& menu, std::string_view button,
                 const std::shared_ptr<DisplayObject>& picture);

void addHomeButton(Clip& menu);

} // namespace larkmoor::StartMenu
