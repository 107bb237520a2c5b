/*
 * Receives the launcher's services, wires up the demo's own and then fills the title card.
 * handOver() makes the services and loads the texts, and initFunctions() keeps what the card
 * needs, writes the first line and starts the sound.
 */
#include "extra/Devedadizeri/NookhavenDemo.hpp"

#include "extra/Devedadizeri/LanguageManagerNookhaven.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/TextField.hpp"

namespace larkmoor::Devedadizeri {

namespace {

/// Wherever the card's art has put it.
TextField* fieldIn(const Container& art, std::string_view name) {
    // Searches depth first: a field deep inside an earlier child is found before one that stands
    // later on this level.
    for (const auto& child : art.children()) {
        auto* field = dynamic_cast<TextField*>(child.get());
        if (field != nullptr && field->name == name) {
            return field;
        }
        if (const Container* inner = child->asContainer()) {
            if (TextField* found = fieldIn(*inner, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

void NookhavenDemo::handOver(LauncherServices launcher) {
    auto ads = std::make_shared<Advertisement>(launcher.removeLoadingMC);
    LanguageManagerNookhaven::init();
    soundPlayer_ = std::make_shared<SoundPlayer>();
    // The bound playSound holds a bare pointer, so soundPlayer_ must live as long as playSound_ is
    // used.
    initFunctions(std::move(ads), nullptr, std::make_shared<RateApp>(), launcher.loadAsset,
                  launcher.deleteMovie, launcher.coverGameMC, launcher.store,
                  {soundPlayer_.get(), &SoundPlayer::playSound});
}

void NookhavenDemo::initFunctions(std::shared_ptr<Advertisement> ads, std::nullptr_t /*unused*/,
                                  std::shared_ptr<RateApp> rateApp, LoadAsset /*loadAsset*/,
                                  Callback /*deleteMovie*/, std::shared_ptr<Clip> /*coverGameMC*/,
                                  Store& /*store*/, PlaySound playSound) {
    ads_ = std::move(ads);
    rateApp_ = std::move(rateApp);
    playSound_ = std::move(playSound);
    if (TextField* firstLine = fieldIn(*this, "_firstLine")) {
        firstLine->setText(LanguageManagerNookhaven::getDialog(0).value_or(""));
    } else {
        logLine("Nookhaven's title card has no field _firstLine");
    }
    // The empty callback asks for the sound to be played, not just loaded.
    playSound_(titleCard_, "titleCard.mp3", {});
}

} // namespace larkmoor::Devedadizeri
