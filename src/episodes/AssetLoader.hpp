#pragma once

#include "platform/display/Clip.hpp"

#include <deque>

namespace larkmoor::episodes {

class Main;

/// Loads an episode's movies by key. Requests wait their turn, and their files come one after
/// another. If one cannot be had, no callback runs and the episode is given up.
class AssetLoader : public Owner {
public:
    /// Whether the launcher's hourglass shows. The caller takes it away again.
    enum class Indicator { None, Busy };

    /// Gets a new clip with what the key's files hold, in their order.
    using Loaded = Bound<const std::shared_ptr<Clip>&>;

    explicit AssetLoader(Main& main) : main_(main) {}

    /// What a file holds is the children of its root, except that a hotspot layer among them gives
    /// up its own: a room's hotspots stand beside its pictures.
    void loadAsset(std::string_view key, Loaded onDone, Indicator indicator = Indicator::None);

private:
    struct Request {
        std::string key;
        Loaded onDone;
        Indicator indicator;
        std::shared_ptr<Clip> container = std::make_shared<Clip>();
        std::size_t filesPlaced = 0;
    };

    void startLoading();
    void loadNextFile();
    void processLoadedFile(const std::shared_ptr<Clip>& root);
    void finishRequest();
    const std::vector<std::string>& files() const;
    void mark(const std::string& text) const;

    Main& main_;
    std::deque<Request> requests_;
};

} // namespace larkmoor::episodes
