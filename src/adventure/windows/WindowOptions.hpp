#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

/// The panel behind the gear. Every tap on it, a button's too, slides it in or out.
class WindowOptions : public Clip {
public:
    WindowOptions();

private:
    void inseritoInStage();
    void onTap(Event& tap);

    bool isOpen_ = false;
};

} // namespace larkmoor
