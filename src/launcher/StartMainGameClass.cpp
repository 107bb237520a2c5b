/*
 * Waits until the object has joined the stage, and PAUSE_SECONDS more, before it adds a new
 * Loading.
 */
#include "launcher/StartMainGameClass.hpp"

#include "launcher/Loading.hpp"
#include "platform/time/Clock.hpp"

namespace larkmoor {

StartMainGameClass::StartMainGameClass() {
    const Callback createLauncher{this, [this] { addChild(std::make_shared<Loading>()); }};
    whenJoined({this, [createLauncher] { delayedCall(PAUSE_SECONDS, createLauncher); }});
}

} // namespace larkmoor
