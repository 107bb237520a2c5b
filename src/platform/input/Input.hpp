#pragma once

#include "platform/display/Container.hpp"

#include <map>

namespace larkmoor {

enum class TouchMode {
    Plain,      ///< while one finger is down, further ones are ignored
    TouchPoints ///< every finger is reported
};

/// Turns what the host reports of pointers and keys into events.
class Input {
public:
    explicit Input(Container& stage) : stage_(stage) {}

    // For the host, in stage units.
    void press(Point at, int finger = MOUSE);
    void move(Point to, int finger = MOUSE);
    void release(Point at, int finger = MOUSE);
    void keyDown(Key key);
    void keyUp(Key key);
    bool wantsHandCursor() const;

    TouchMode touchMode = TouchMode::Plain;

    /// Where the last pointer event was.
    Point pointer() const { return pointer_; }

    /// The object follows the pointer, keeping the offset at which it was taken. One at a time.
    void startDrag(DisplayObject& object);
    void stopDrag() { dragged_ = {}; }

private:
    struct Touch {
        Watched<Container> over;
        Watched<Container> pressed;
        bool isDown = false;
    };

    bool ignores(int finger) const;
    /// Brings the finger to the point, with leave and enter events, and gives what lies there.
    std::shared_ptr<Container> arrive(Point at, int finger);
    void hover(Container* target, int finger);
    void send(Container& target, std::string_view type, int finger);

    Container& stage_;
    std::map<int, Touch> touches_;
    Point pointer_;
    int lastFinger_ = MOUSE;

    Watched<DisplayObject> dragged_;
    Point dragOffset_;
    int dragFinger_ = MOUSE;
};

} // namespace larkmoor
