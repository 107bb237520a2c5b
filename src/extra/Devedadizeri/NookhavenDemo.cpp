#include "extra/Devedadizeri/NookhavenDemo.hpp"

#include "extra/Devedadizeri/LanguageManagerNookhaven.hpp"
#include "platform/display/TextField.hpp"

namespace larkmoor::Devedadizeri {

void NookhavenDemo::handOver(LauncherServices launcher) {
    auto ads = std::make_shared<Advertisement>(launcher.removeLoadingMC);
    LanguageManagerNookhaven::init();
    soundPlayer_ = std::make_shared<SoundPlayer>();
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
    child<TextField>("_firstLine").setText(LanguageManagerNookhaven::getDialog(0).value_or(""));
    playSound_(titleCard_, "titleCard.mp3", {});
}

} // namespace larkmoor::Devedadizeri
