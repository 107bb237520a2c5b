#pragma once

#include "platform/core/Callback.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <typeindex>

namespace larkmoor {

class AssetFolder;
class Clock;
class Input;
class Library;
class PictureCache;
class Random;
class Settings;
class SoundBoard;
class Stage;
class Store;
class Tweens;
class Workers;
struct Services;

/// Enough to decode a room while its loading screen is up.
constexpr int USUAL_WORKER_THREADS = 3;

struct RunOptions {
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;
    int workerThreads = 0;
};

/// One playing of the game, from start to quit. It owns all that the game keeps, so that ending
/// it leaves nothing behind but the stores on disk. One run exists at a time.
class Run {
public:
    /// The services must outlive the run.
    Run(RunOptions options, Services& services);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    Stage& stage();
    Input& input();
    Clock& clock();
    Tweens& tweens();
    Random& random();
    Library& library();
    const AssetFolder& assets();
    const Settings& settings();
    SoundBoard& sounds();
    PictureCache& pictures();
    Workers& workers();
    Services& services() { return services_; }

    /// Opened on first use, and then open for the rest of the run.
    Store& store(const std::string& name);

    /// The run's one T, made on first use. This is where a class keeps what would be static.
    template <class T>
    T& state() {
        auto& slot = states_[typeid(T)];
        if (!slot) {
            slot = std::make_shared<T>();
        }
        return *static_cast<T*>(slot.get());
    }

private:
    struct Parts;

    Services& services_;
    std::unique_ptr<Parts> parts_;
    std::map<std::type_index, std::shared_ptr<void>> states_;
};

/// The run under way.
Run& run();

/// Gives a class the usual `getInstance()`, whose answer lasts no longer than the run or the
/// object.
template <class T>
class SingleInstance {
public:
    /// Null until an instance has recorded itself.
    static T* getInstance() { return run().state<Watched<T>>().get(); }

protected:
    void recordInstance() { run().state<Watched<T>>() = static_cast<T*>(this); }
};

} // namespace larkmoor
