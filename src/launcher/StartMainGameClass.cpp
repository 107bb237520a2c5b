#include "launcher/StartMainGameClass.hpp"

#include "launcher/Loading.hpp"
#include "platform/time/Clock.hpp"

namespace larkmoor {

StartMainGameClass::StartMainGameClass() {
    const Callback createLauncher{this, [this] { addChild(std::make_shared<Loading>()); }};
    whenJoined({this, [createLauncher] { delayedCall(0.5, createLauncher); }});
}

} // namespace larkmoor
