#pragma once

#include "platform/core/Callback.hpp"

#include <string>

/// The services that the launcher hands the mystery-room demo. None of them shows anything.
namespace larkmoor::Devedadizeri {

/// The demo's adverts. This edition has none.
class Advertisement {
public:
    /// `callBack` ends the wait for the player's consent.
    explicit Advertisement(Callback callBack) : callBack_(std::move(callBack)) {}

    /// There is nothing to agree to: the wait ends before this returns.
    void askForConsent() const { callBack_(); }
    void initADS() const {}
    void lanciaRewardedVideo() const {}
    void lanciaInterstitial() const {}

private:
    Callback callBack_;
};

/// The demo's requests for a rating. This edition makes none.
class RateApp {
public:
    void initRateApp() const {}
    void askReview() const {}
};

/// A sound of the demo: a SoundPlayer loads a file into it, and may play it.
class Sound {
public:
    /// Reads the file now. One that cannot be read is logged, and the sound stays silent.
    void load(std::string path);
    /// Once, from its start.
    void play() const;

private:
    std::string path_;
};

/// Plays the files of the demo's folder "../GameAssets/Nookhaven/Sounds/".
class SoundPlayer : public Owner {
public:
    /// `soundUrl` is a file of the folder, extension included. With a callback it is only loaded,
    /// and the callback runs at once; without one it plays once. A name that leads out of the
    /// folder is logged and plays nothing.
    void playSound(Sound& _sound2PLay, const std::string& soundUrl, Callback callBack = {}) const;
};

using PlaySound = Bound<Sound&, const std::string&, Callback>;

} // namespace larkmoor::Devedadizeri
