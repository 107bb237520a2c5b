/*
 * Holds the objects that one playing of the game shares, and the pointer through which run() finds
 * them. The constructor builds them together as one Parts object and records the run once that has
 * succeeded. The accessors hand out references into Parts, which last no longer than the Run.
 */
#include "platform/Run.hpp"

#include "platform/assets/AssetFolder.hpp"
#include "platform/assets/Library.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/Stage.hpp"
#include "platform/graphics/PictureCache.hpp"
#include "platform/input/Input.hpp"
#include "platform/services/SoundBoard.hpp"
#include "platform/services/Store.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/Tweens.hpp"

#include <stdexcept>

namespace larkmoor {

namespace {

Run* currentRun = nullptr;

} // namespace

struct Run::Parts {
    Parts(RunOptions options, Services& services)
        : dataFolder(std::move(options.dataFolder)), assets(std::move(options.assetFolder)),
          settings(assets), random(options.seed), workers(options.workerThreads), pictures(workers),
          sounds(assets, services.sound), tweens(clock) {}

    // The order matters: members are made from top to bottom and destroyed in reverse. So settings
    // and sounds find assets ready, pictures finds workers, tweens finds clock, and input finds
    // stage.
    std::filesystem::path dataFolder;
    AssetFolder assets;
    Settings settings;
    Random random;
    Workers workers;
    PictureCache pictures;
    SoundBoard sounds;
    std::map<std::string, Store> stores;
    Library library;
    Clock clock;
    Tweens tweens;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    Input input{*stage};
};

Run::Run(RunOptions options, Services& services) : services_(services) {
    if (currentRun != nullptr) {
        throw std::logic_error("a run is already under way");
    }
    parts_ = std::make_unique<Parts>(std::move(options), services);
    currentRun = this;
}

Run::~Run() {
    // The members are destroyed after this body, so a destructor among them that calls run() gets
    // the exception.
    currentRun = nullptr;
}

Stage& Run::stage() {
    return *parts_->stage;
}

Input& Run::input() {
    return parts_->input;
}

Clock& Run::clock() {
    return parts_->clock;
}

Tweens& Run::tweens() {
    return parts_->tweens;
}

Random& Run::random() {
    return parts_->random;
}

Library& Run::library() {
    return parts_->library;
}

const AssetFolder& Run::assets() {
    return parts_->assets;
}

const Settings& Run::settings() {
    return parts_->settings;
}

SoundBoard& Run::sounds() {
    return parts_->sounds;
}

PictureCache& Run::pictures() {
    return parts_->pictures;
}

Workers& Run::workers() {
    return parts_->workers;
}

Store& Run::store(const std::string& name) {
    // An existing store is returned as it is. The map does not move its elements, so references
    // handed out earlier stay valid when another store is added.
    return parts_->stores.try_emplace(name, Store::fileFor(parts_->dataFolder, name)).first->second;
}

Run& run() {
    if (currentRun == nullptr) {
        throw std::logic_error("no run is under way");
    }
    return *currentRun;
}

} // namespace larkmoor
