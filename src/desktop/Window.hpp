#pragma once

#include "platform/render/Screen.hpp"

#include <SDL.h>

#include <map>

namespace larkmoor::desktop {

/// The game's window: it shows the run's stage, and hands the run its pointers and keys.
class Window {
public:
    /// Throws if there is no display.
    explicit Window(bool fullscreen);

    /// In pixels.
    int screenWidth() const;

    void handle(const SDL_Event& event);
    /// Shows what has changed on the stage, if anything has.
    void refresh();
    /// The last refresh left something out while its picture is decoded: refresh again soon.
    bool isPuttingOff() const { return screen_ && screen_->isPuttingOff(); }

private:
    template <class T>
    using Handle = std::unique_ptr<T, void (*)(T*)>;

    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void showIcon();
    void fitScreen();
    void handleTouch(const SDL_TouchFingerEvent& touch);
    /// From shares of the window's width and height.
    Point toStage(Point share) const;
    Point mouseToStage(int x, int y) const;

    Video video_;
    Handle<SDL_Window> window_;
    Handle<SDL_Renderer> renderer_;
    Handle<SDL_Texture> texture_;
    Handle<SDL_Cursor> hand_;
    std::optional<Screen> screen_;
    bool exposed_ = true;
    std::map<SDL_FingerID, int> fingers_;
    int lastFinger_ = MOUSE;
};

} // namespace larkmoor::desktop
