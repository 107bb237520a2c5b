#include "launcher/Sections.hpp"

#include "launcher/Episode.hpp"
#include "launcher/Loading.hpp"
#include "platform/assets/AssetFolder.hpp"
#include "platform/assets/Library.hpp"
#include "platform/assets/Loader.hpp"
#include "platform/core/Log.hpp"
#include "platform/time/Clock.hpp"

namespace larkmoor {

namespace {

struct Demo {
    std::string_view file;
    bool hasHomeButton;
    bool raisesCover;
};

const std::map<Section, Demo> DEMOS{
    {Section::Larkmoor2, {"Larkmoor2/Larkmoor2_AssetsLK", false, false}},
    {Section::Briarhollow, {"Briarhollow/Briarhollow", true, true}},
    {Section::Wavercrest, {"Wavercrest/WavercrestPremium", true, true}},
    {Section::Nookhaven, {"Nookhaven/Episode1_Nookhaven", true, false}},
};

} // namespace

void Sections::open(Section section) {
    open_ = section;
    run().clock().setFrameRate(USUAL_FRAME_RATE);
    screens_.mainLKGameMenu->removeFromParent();
    screens_._sidePanel->removeFromParent();
    if (section == Section::Adventure) {
        openAdventure();
    } else if (section == Section::Cellarwick) {
        openEpisode("Cellarwick.Main", true);
    } else if (section == Section::Embermarch) {
        openEpisode("Embermarch.Main", false);
    } else {
        openDemo();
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
    if (demo.hasHomeButton) {
        showHomeButton(false);
    }
    if (demo.raisesCover) {
        launcher_.addChild(screens_.coverGameMC);
    }
    if (!showKeptRoot()) {
        launcher_.loaderManager(true, "ADS");
        loadMovie(assetPath(demo.file),
                  {this, [this, section](const auto& movie) { demoArrived(section, movie); }});
    }
}

void Sections::demoArrived(Section section, const std::shared_ptr<Clip>& movie) {
    launcher_.loaderManager(false);
    if (open_ != section || roots_.contains(section)) {
        return; // the player went home meanwhile
    }
    movie ? adopt(section, movie) : launcher_.loadFailed();
}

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
    for (const auto& [section, root] : roots_) {
        root->visible = false;
    }
    screens_.homeBTN->visible = false;
    open_.reset();
}

void Sections::discardOpenSection() {
    if (open_ && roots_.contains(*open_)) {
        roots_.extract(*open_).mapped()->removeFromParent();
    }
}

void Sections::discard(Clip& root) {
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
        static_cast<Episode&>(*root->second).showHelpWIN();
    }
}

} // namespace larkmoor
