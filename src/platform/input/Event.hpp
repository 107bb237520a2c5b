#pragma once

#include "platform/core/Callback.hpp"
#include "platform/core/Geometry.hpp"

#include <string>
#include <string_view>

namespace larkmoor {

class DisplayObject;

enum class Key { Left, Right, Up, Down, Space, Other };

/// The mouse is a touch point like any finger.
constexpr int MOUSE = 0;

/// The platform's own events. The game names its own as it likes.
namespace events {

// To the object under the pointer, bubbling.
constexpr std::string_view PRESS = "@press";
constexpr std::string_view MOVE = "@move";
constexpr std::string_view RELEASE = "@release";
constexpr std::string_view TAP = "@tap";
constexpr std::string_view ENTER = "@enter";
constexpr std::string_view LEAVE = "@leave";

// To the stage.
constexpr std::string_view KEY_DOWN = "@keyDown";
constexpr std::string_view KEY_UP = "@keyUp";

// To each object that comes onto the stage or goes from it, parents first.
constexpr std::string_view JOINED_STAGE = "@joinedStage";
constexpr std::string_view LEFT_STAGE = "@leftStage";

} // namespace events

struct Event {
    std::string type;
    bool bubbles = false;
    Point position{}; ///< on the stage
    int finger = MOUSE;
    Key key = Key::Other;

    DisplayObject* target = nullptr;
    /// The object whose listener is running.
    DisplayObject* currentTarget = nullptr;
    bool stopped = false;

    /// The current object's other listeners still hear it; no further object does.
    void stop() { stopped = true; }
};

using Handler = Bound<Event&>;

/// An event first sinks from the stage to its target's parent, then reaches the target and bubbles.
enum class Phase { Capture, Bubble };

} // namespace larkmoor
