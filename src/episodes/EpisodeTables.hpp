#pragma once

#include <map>
#include <string>
#include <vector>

namespace larkmoor::episodes {

struct DialogPage {
    std::string_view
        pose; ///< a clip of the interface movie, named after the side that it stands on
    int text; ///< in the episode's text table
};

/// For each id, the dialog's pages.
using DialogTable = std::map<std::string_view, std::vector<DialogPage>>;

/// For each key, the movies to load: inside the episode's folder, and without the extension.
using AssetTable = std::map<std::string_view, std::vector<std::string>>;

/// Two items that make a third.
struct Recipe {
    std::string_view one;
    std::string_view other;
    std::string_view result;
};

/// All that the engine needs to know of an episode.
struct EpisodeTables {
    /// Its folder of the assets; its store is called after it too.
    std::string name;
    /// Its folder of texts/.
    std::string_view textTable;

    AssetTable assets;
    std::string_view interfaceKey;
    /// Empty if it has no help window.
    std::string_view helpKey{};

    DialogTable dialogs;
    std::vector<Recipe> recipes{};

    /// It shows the launcher's hourglass, and tells the launcher's analytics of loads and progress.
    bool reportsToLauncher = false;
    /// An item is saved as it is gained, and remembered after it has gone. Otherwise it is saved
    /// with the next step of the story.
    bool savesGainedItems = false;
};

} // namespace larkmoor::episodes
