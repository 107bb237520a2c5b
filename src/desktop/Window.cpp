/*
 * Connects an SDL window to the running game. Events go to the run's Input as stage points and
 * keys, while refresh brings the picture up to date. The stage is painted into the Screen's
 * surface in memory, and the changed rectangles are copied to a texture that the renderer
 * presents. fitScreen keeps surface and texture as large as the renderer's output, and has to run
 * before anything reads screen_, so the constructor ends with it.
 */
#include "desktop/Window.hpp"

#include "platform/Run.hpp"
#include "platform/assets/AssetFolder.hpp"
#include "platform/graphics/Codecs.hpp"
#include "platform/input/Input.hpp"

#include <stdexcept>

namespace larkmoor::desktop {

namespace {

constexpr int FIRST_WIDTH = 1280;
constexpr int FIRST_HEIGHT = 720;

[[noreturn]] void failToOpen() {
    throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
}

// Lets a constructor's initializers check what SDL returns before a handle takes it over.
template <class T>
T* made(T* thing) {
    if (thing == nullptr) {
        failToOpen();
    }
    return thing;
}

Key keyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_SPACE:
        return Key::Space;
    default:
        return Key::Other;
    }
}

} // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // a finger must not count twice
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        failToOpen();
    }
    // With no display SDL falls back on a window that nobody can see or close.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // A constructor that throws gets no destructor call, so the subsystem is shut down by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open a window: there is no display");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The members are built in the order of their declaration: SDL's video first, then the window, the
// renderer and the texture. They are destroyed in reverse, so each goes before what it was made
// from. The hand cursor may be null, as refresh can do without it.
Window::Window(bool fullscreen)
    : window_(made(SDL_CreateWindow("Larkmoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    FIRST_WIDTH, FIRST_HEIGHT,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                        (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0))),
              SDL_DestroyWindow),
      renderer_(made(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC)),
                SDL_DestroyRenderer),
      texture_(nullptr, SDL_DestroyTexture),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor) {
    SDL_SetWindowMinimumSize(window_.get(), int(STAGE_WIDTH) / 2, int(STAGE_HEIGHT) / 2);
    showIcon();
    fitScreen();
}

void Window::showIcon() {
    const std::string path = assetPath("icon.png");
    try {
        const Surface icon = decodePng(AssetFolder(defaultAssetFolder()).read(path));
        // This surface borrows the icon's pixels, so the icon must outlive it. SDL copies the
        // picture when it sets the icon, and both may go after that.
        const Handle<SDL_Surface> pixels(
            SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels().data(), icon.width(), icon.height(),
                                               32, icon.width() * int(sizeof(Pixel)),
                                               SDL_PIXELFORMAT_ARGB8888),
            SDL_FreeSurface);
        SDL_SetWindowIcon(window_.get(), pixels.get());
    } catch (const FileError& error) {
        logLoadFailure(path, error);
    }
}

int Window::screenWidth() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    int width = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    // Scales the desktop's width from window units to pixels: a 1440 wide desktop, with a 1280
    // wide window drawn at 2560 pixels, gives 2880. Multiplying first keeps the integer division
    // from losing the ratio.
    return mode.w * screen_->surface().width() / width;
}

void Window::fitScreen() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height); // real pixels, also on HiDPI
    // After a device reset the texture is missing, and both it and the screen are made anew even
    // at an unchanged size.
    if (texture_ && width == screen_->surface().width() && height == screen_->surface().height()) {
        return;
    }
    const Surface& surface = screen_.emplace(width, height).surface();
    texture_.reset(
        made(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                               surface.width(), surface.height())));
}

void Window::handle(const SDL_Event& event) {
    Input& input = run().input();
    switch (event.type) {
    case SDL_MOUSEMOTION:
        input.move(mouseToStage(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const Point at = mouseToStage(event.button.x, event.button.y);
            event.button.state == SDL_PRESSED ? input.press(at) : input.release(at);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleTouch(event.tfinger);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // The repeats that the system sends for a held key are left out.
        if (event.key.repeat == 0) {
            const Key key = keyOf(event.key.keysym.sym);
            event.key.state == SDL_PRESSED ? input.keyDown(key) : input.keyUp(key);
        }
        break;
    case SDL_WINDOWEVENT:
        // Whatever happened to the window, the next refresh presents the picture again, even if
        // the stage has not changed.
        exposed_ = true;
        break;
    case SDL_RENDER_DEVICE_RESET:
        texture_.reset();
        break;
    default:
        break;
    }
}

void Window::handleTouch(const SDL_TouchFingerEvent& touch) {
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return; // a touch pad, which moves the mouse
    }
    const Point at = toStage({touch.x, touch.y});
    if (touch.type == SDL_FINGERDOWN) {
        // Counting up from MOUSE gives each new touch a number that is neither the mouse's nor an
        // earlier finger's.
        run().input().press(at, fingers_[touch.fingerId] = ++lastFinger_);
    } else if (const auto finger = fingers_.find(touch.fingerId); finger == fingers_.end()) {
        // A finger whose press was not seen here has no number to move or release.
        return;
    } else if (touch.type == SDL_FINGERMOTION) {
        run().input().move(at, finger->second);
    } else {
        // Forgets the finger as it is released, since SDL may use its id again.
        run().input().release(at, fingers_.extract(finger).mapped());
    }
}

Point Window::toStage(Point share) const {
    const Surface& surface = screen_->surface();
    return screen_->toStage({share.x * surface.width(), share.y * surface.height()});
}

Point Window::mouseToStage(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // The half aims at the middle of a window unit. In a 1280 wide window drawn at 2560 pixels, x
    // = 0 becomes 1.0, the middle of the two pixels it covers.
    return toStage({(x + 0.5) / width, (y + 0.5) / height});
}

void Window::refresh() {
    SDL_Cursor* cursor =
        run().input().wantsHandCursor() && hand_ ? hand_.get() : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor()) {
        SDL_SetCursor(cursor);
    }

    // Comes before surface is taken, because it may replace the screen and leave older references
    // dangling.
    fitScreen();
    const Surface& surface = screen_->surface();
    const std::vector<Rect> painted = screen_->update(Screen::Decoding::PutOff);
    for (const Rect& rect : painted) {
        const SDL_Rect area{int(rect.x), int(rect.y), int(rect.width), int(rect.height)};
        // Starts at the rectangle's first pixel, but steps by whole rows of the surface.
        SDL_UpdateTexture(texture_.get(), &area, &surface.row(area.y)[std::size_t(area.x)],
                          surface.width() * int(sizeof(Pixel)));
    }
    if (!painted.empty() || exposed_) {
        exposed_ = false;
        // The whole texture is drawn even for a small change, since what the renderer holds after
        // a present is undefined.
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer_.get());
    }
}

} // namespace larkmoor::desktop
