/*
 * Switches between the games behind the menu and keeps each one's root in roots_, so that opening
 * it again just makes it visible. open() records the section in open_ first, because the helpers
 * it calls read it from there, and then takes the way of a demo movie, the adventure or an episode
 * class. Movies arrive later through callbacks that carry their own section, since open_ may name
 * another one, or none, by then. leave() hides the roots and clears open_, while the discard
 * methods drop a root so that the next opening makes a new one.
 */
#include "launcher/Sections.hpp"

#include "launcher/Episode.hpp"
#include "launcher/Loading.hpp"
#include "launcher/TryMeDemo.hpp"
#include "platform/assets/AssetFolder.hpp"
#include "platform/assets/Library.hpp"
#include "platform/assets/Loader.hpp"
#include "platform/core/Log.hpp"
#include "platform/time/Clock.hpp"

namespace larkmoor {

namespace {

struct Demo {
    // Without folder or extension: openDemo() puts ../GameAssets/ before it and loadMovie() adds
    // the extension.
    std::string_view file;
    bool hasHomeButton;
    bool raisesCover;
};

/// The Larkmoor2 demo is a clip of its root. It comes at the frame rate 30 every time, at x 0, and
/// brings its own way back to the games menu.
const std::map<Section, Demo> DEMOS{
    {Section::Larkmoor2, {"Larkmoor2/Larkmoor2_AssetsLK", false, false}},
    {Section::Briarhollow, {"Briarhollow/Briarhollow", true, true}},
    {Section::Wavercrest, {"Wavercrest/WavercrestPremium", true, true}},
    {Section::Nookhaven, {"Nookhaven/Episode1_Nookhaven", true, false}},
};

constexpr std::string_view LK2_BACK_BUTTON = "_backToGames";
constexpr std::string_view NOOKHAVEN_STORE = "Nookhaven_Avanzamenti";

} // namespace

void Sections::open(Section section) {
    open_ = section;
    screens_.mainLKGameMenu->removeFromParent();
    screens_._sidePanel->removeFromParent();
    if (DEMOS.contains(section)) {
        openDemo();
        return;
    }
    // Demos have returned above, as openDemo() sets the rate itself, when it starts a load and
    // when it shows Larkmoor2 again.
    run().clock().setFrameRate(USUAL_FRAME_RATE);
    if (section == Section::Adventure) {
        openAdventure();
    } else if (section == Section::Cellarwick) {
        openEpisode("Cellarwick.Main", true);
    } else if (section == Section::Embermarch) {
        openEpisode("Embermarch.Main", false);
    }
}

void Sections::openAdventure() {
    screens_.coverGameMC->removeFromParent();
    if (!showKeptRoot()) {
        // The root sets itself up as it joins the stage, and ends the loading screen when it is
        // ready.
        launcher_.loadAsset(AssetKey::MAIN_GAME,
                            {this, [this](const auto& game) { adopt(Section::Adventure, game); }},
                            {.hideLoadingOnYourOwn = true});
    }
}

void Sections::openEpisode(const std::string& className, bool hasHelp) {
    // The button and the cover are seen to before the kept root is looked for, so that a reopening
    // gets them too: leave() has hidden the button, and openAdventure() may have taken the cover
    // away.
    showHomeButton(hasHelp);
    launcher_.addChild(screens_.coverGameMC);
    if (showKeptRoot()) {
        return;
    }
    if (const auto root = run().library().make<Episode>(className)) {
        adopt(*open_, root);
    } else {
        logLine("The game has no class {}", className);
        launcher_.loadFailed();
    }
}

void Sections::openDemo() {
    const Section section = *open_;
    const Demo& demo = DEMOS.at(section);
    const bool isLarkmoor2 = section == Section::Larkmoor2;
    if (demo.hasHomeButton) {
        showHomeButton(false);
    }
    if (showKeptRoot()) {
        if (isLarkmoor2) {
            run().clock().setFrameRate(USUAL_FRAME_RATE);
            roots_.at(section)->x = 0;
        }
    } else if (loading_.insert(section).second) {
        // A second opening while the first load is pending does not get here, because insert()
        // finds the section already in loading_. It waits for the movie that is on its way.
        run().clock().setFrameRate(USUAL_FRAME_RATE);
        launcher_.loaderManager(true, "ADS");
        if (isLarkmoor2) {
            launcher_._analytics.performanceTracking("Loading Larkmoor 2");
        }
        loadMovie(assetPath(demo.file),
                  {this, [this, section](const auto& movie) { demoArrived(section, movie); }});
    }
    if (demo.raisesCover) {
        launcher_.addChild(screens_.coverGameMC);
    }
}

void Sections::demoArrived(Section section, const std::shared_ptr<Clip>& movie) {
    // Taken out whatever the outcome, so that after a failed load the next opening tries again.
    loading_.erase(section);
    const std::shared_ptr<Clip> kept = keptPartOf(section, movie);
    if (!kept) {
        launcher_.loaderManager(false);
        // A player who has gone elsewhere is not told of the failure.
        if (open_ == section) {
            launcher_.loadFailed();
        }
        return;
    }
    adopt(section, kept);
    if (open_ != section) {
        kept->visible = false; // the player went home meanwhile
    }
    if (section == Section::Nookhaven) {
        // The reference cast cannot throw, as keptPartOf() has turned away a Nookhaven root of
        // another class. It stays behind adopt(), because the demo counts on having joined the
        // stage.
        handOver(dynamic_cast<TryMeDemo&>(*kept));
    }
    launcher_.loaderManager(false);
    if (section == Section::Larkmoor2) {
        launcher_._analytics.performanceTracking("STOP");
    }
}

std::shared_ptr<Clip> Sections::keptPartOf(Section section, const std::shared_ptr<Clip>& movie) {
    const std::string_view file = DEMOS.at(section).file;
    if (!movie) {
        return nullptr; // the loader has said why
    }
    if (section == Section::Nookhaven && dynamic_cast<TryMeDemo*>(movie.get()) == nullptr) {
        logLine("The root of {} takes no services", file);
        return nullptr;
    }
    if (section != Section::Larkmoor2) {
        return movie;
    }
    // An empty root, or a first child that is no clip, gives null, which demoArrived() treats like
    // a failed load. Otherwise the child alone is kept, and the root around it is let go.
    auto clip = movie->children().empty()
                    ? nullptr
                    : std::dynamic_pointer_cast<Clip>(movie->children().front());
    if (!clip) {
        logLine("The root of {} does not begin with a clip", file);
    } else {
        clip->listen(events::TAP, {this, &Sections::lk2Tapped});
    }
    return clip;
}

void Sections::handOver(TryMeDemo& demo) {
    demo.handOver({
        .removeLoadingMC = {&launcher_, &Loading::removeLoadingMC},
        .loadAsset = {&launcher_, &Loading::loadAsset},
        .deleteMovie = {&launcher_, &Loading::deleteMovie},
        .coverGameMC = screens_.coverGameMC,
        .store = run().store(std::string(NOOKHAVEN_STORE)),
    });
}

void Sections::lk2Tapped(Event& tap) {
    if (tap.target->name == LK2_BACK_BUTTON) {
        launcher_.goBackToInitialMenu();
    }
}

// Needs open_ to be set, which open() does before each way that leads here. A demo that is still
// loading counts as having no root.
bool Sections::showKeptRoot() {
    const auto root = roots_.find(*open_);
    if (root != roots_.end()) {
        root->second->visible = true;
    }
    return root != roots_.end();
}

void Sections::adopt(Section section, const std::shared_ptr<Clip>& root) {
    roots_[section] = root;
    launcher_.addChildAt(root, 0);
}

void Sections::showHomeButton(bool withHelp) {
    screens_.homeBTN->visible = true;
    screens_.homeBTN->child("helpIcon").visible = withHelp;
}

void Sections::leave() {
    // Covers the roots that are here now. A demo that arrives later finds open_ empty, and
    // demoArrived() hides it.
    for (const auto& [section, root] : roots_) {
        root->visible = false;
    }
    screens_.homeBTN->visible = false;
    open_.reset();
}

void Sections::discardOpenSection() {
    if (open_ && roots_.contains(*open_)) {
        // The extracted entry holds the root until the end of the statement, so it is still alive
        // while it leaves its parent, even if the map had the last other reference.
        roots_.extract(*open_).mapped()->removeFromParent();
    }
}

void Sections::discard(Clip& root) {
    // Leaves its parent while the map still holds it; the other way round, the parent's reference
    // could be the last one. A root that is not in the map is merely taken off its parent.
    root.removeFromParent();
    std::erase_if(roots_, [&](const auto& entry) { return entry.second.get() == &root; });
}

void Sections::showAdventure(bool show) {
    if (open_ == Section::Adventure && roots_.contains(Section::Adventure)) {
        roots_.at(Section::Adventure)->visible = show;
    }
}

void Sections::showEpisodeHelp() {
    if (const auto root = roots_.find(Section::Cellarwick); root != roots_.end()) {
        // The cast holds because openEpisode() alone adopts a root for Cellarwick, and
        // make<Episode>() gives null for any other class.
        static_cast<Episode&>(*root->second).showHelpWIN();
    }
}

} // namespace larkmoor
