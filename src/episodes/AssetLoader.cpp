/*
 * Works through a queue of requests, one file at a time. The request at the front is the one in
 * progress: startLoading looks up its key, loadNextFile and processLoadedFile take turns until all
 * its files are placed, and finishRequest removes it and starts the next. After a failure the
 * request stays at the front, so nothing behind it is started.
 */
#include "episodes/AssetLoader.hpp"

#include "episodes/Main.hpp"
#include "launcher/Loading.hpp"
#include "platform/assets/Loader.hpp"
#include "platform/core/Log.hpp"
#include "platform/time/Clock.hpp"

namespace larkmoor::episodes {

namespace {

constexpr double PAUSE_BEFORE_FILE = 0.1;
constexpr std::string_view HOTSPOT_LAYER = "_hitTestContainer";

void moveChildren(const Container& from, Container& to) {
    // The loop walks a copy of the list, so that moving a child to another parent does not disturb
    // it.
    for (const auto& child : Children(from.children())) {
        if (const Container* layer = child->asContainer();
            layer != nullptr && layer->name == HOTSPOT_LAYER) {
            moveChildren(*layer, to);
        } else {
            to.addChild(child);
        }
    }
}

} // namespace

void AssetLoader::loadAsset(std::string_view key, Loaded onDone, Indicator indicator) {
    requests_.push_back({std::string(key), std::move(onDone), indicator});
    // Only a request that finds the queue empty starts the chain. The others are started by
    // finishRequest; a second chain would work on the same front request.
    if (requests_.size() == 1) {
        delayedCall(PAUSE_BEFORE_FILE, {this, &AssetLoader::startLoading});
    }
}

void AssetLoader::startLoading() {
    const std::string& key = requests_.front().key;
    if (main_.tables.assets.contains(key)) {
        mark("Loading: " + key);
        loadNextFile();
    } else {
        logLine("{} has no asset with the key \"{}\"", main_.tables.name, key);
        main_.loadFailed();
    }
}

void AssetLoader::loadNextFile() {
    const Request& request = requests_.front();
    if (request.indicator == Indicator::Busy) {
        main_.loaderManager(true);
    }
    loadMovie(main_.pathOf(files().at(request.filesPlaced)),
              {this, &AssetLoader::processLoadedFile});
}

void AssetLoader::processLoadedFile(const std::shared_ptr<Clip>& root) {
    if (!root) {
        main_.loadFailed();
        return;
    }
    Request& request = requests_.front();
    moveChildren(*root, *request.container);
    // With two files, the first makes the count 1 and the other is loaded; the second makes it 2
    // and the request is finished.
    if (++request.filesPlaced < files().size()) {
        delayedCall(PAUSE_BEFORE_FILE, {this, &AssetLoader::loadNextFile});
    } else {
        finishRequest();
    }
}

void AssetLoader::finishRequest() {
    mark("STOP");
    // The request leaves the queue before its callback runs, since the callback may ask for
    // another asset, and loadAsset judges by the queue's size whether to start.
    const Request done = std::move(requests_.front());
    requests_.pop_front();
    if (!requests_.empty()) {
        delayedCall(PAUSE_BEFORE_FILE, {this, &AssetLoader::startLoading});
    }
    done.onDone(done.container);
}

const std::vector<std::string>& AssetLoader::files() const {
    return main_.tables.assets.at(requests_.front().key);
}

void AssetLoader::mark(const std::string& text) const {
    if (main_.tables.reportsToLauncher) {
        Loading::getInstance()->_analytics.performanceTracking(text);
    }
}

} // namespace larkmoor::episodes
