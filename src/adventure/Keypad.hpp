#pragma once

#include "platform/display/Clip.hpp"

namespace larkmoor {

class TextField;

/// A four-digit keypad, hidden in its room until a "_code" hotspot shows it. A wrong code gets no
/// answer; a right one closes it after half a second.
class Keypad : public Clip {
protected:
    Keypad();

    /// Asked after every tap.
    virtual bool accepts(const std::string& code) = 0;
    /// Tells the room.
    virtual void announce(const std::string& code) = 0;
    /// The code is right: waits, confirms it and closes.
    virtual void unlock();

    /// Announces the code on the display, with its sound, and wipes it.
    void confirm();

private:
    TextField& display() const;
    void onTap(Event& tap);
    void close();

    bool isUnlocking_ = false;
};

} // namespace larkmoor
