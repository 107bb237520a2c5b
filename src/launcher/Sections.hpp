#pragma once

#include "launcher/Screens.hpp"

#include <map>
#include <set>

namespace larkmoor {

class Loading;
class TryMeDemo;
struct Event;

enum class Section {
    Cellarwick,
    Adventure,
    Embermarch,
    Wavercrest,
    Briarhollow,
    Larkmoor2,
    Nookhaven
};

/// Starts the games that the menu offers. Each one's root is made once, lies at the bottom of the
/// launcher's layers, and is hidden while it is not played.
class Sections : public Owner {
public:
    Sections(Loading& launcher, const Screens& screens) : launcher_(launcher), screens_(screens) {}

    void open(Section section);
    /// The player is back in the games menu.
    void leave();
    /// Throws the open section's root away, so that the next opening starts it afresh.
    void discardOpenSection();
    /// For a section that fails after the player has left it.
    void discard(Clip& root);

    /// For the loading screen, which hides the main adventure while it is the open section.
    void showAdventure(bool show);
    void showEpisodeHelp();

private:
    void openAdventure();
    void openEpisode(const std::string& className, bool hasHelp);
    void openDemo();
    void demoArrived(Section section, const std::shared_ptr<Clip>& movie);
    /// What the launcher keeps of an arrived demo, or null if the movie is not what it expects.
    std::shared_ptr<Clip> keptPartOf(Section section, const std::shared_ptr<Clip>& movie);
    void handOver(TryMeDemo& demo);
    void lk2Tapped(Event& tap);

    /// False if the open section has no root yet.
    bool showKeptRoot();
    void adopt(Section section, const std::shared_ptr<Clip>& root);
    void showHomeButton(bool withHelp);

    Loading& launcher_;
    const Screens& screens_;
    std::optional<Section> open_;
    /// For the Larkmoor2 demo, the first child of its movie's root.
    std::map<Section, std::shared_ptr<Clip>> roots_;
    std::set<Section> loading_;
};

} // namespace larkmoor
