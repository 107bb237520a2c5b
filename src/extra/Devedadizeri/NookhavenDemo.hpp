#pragma once

#include "extra/Devedadizeri/Services.hpp"
#include "launcher/TryMeDemo.hpp"

namespace larkmoor::Devedadizeri {

/// The root of the mystery-room demo's movie: its title card. The demo's game is not part of this
/// edition; the card shows the story's first line in the device's language, and sounds once.
class NookhavenDemo : public TryMeDemo {
public:
    void handOver(LauncherServices launcher) final;

    /// The demo's entry, which takes the eight values in the demo's own order. The second has
    /// always been empty.
    void initFunctions(std::shared_ptr<Advertisement> ads, std::nullptr_t unused,
                       std::shared_ptr<RateApp> rateApp, LoadAsset loadAsset, Callback deleteMovie,
                       std::shared_ptr<Clip> coverGameMC, Store& store, PlaySound playSound);

private:
    /// What `playSound` is bound to.
    std::shared_ptr<SoundPlayer> soundPlayer_;
    std::shared_ptr<Advertisement> ads_;
    std::shared_ptr<RateApp> rateApp_;
    PlaySound playSound_;
    Sound titleCard_;
};

} // namespace larkmoor::Devedadizeri
