#pragma once

#include "episodes/Main.hpp"
#include "episodes/Rule.hpp"

namespace larkmoor::episodes {

/// An episode's story. The root tells it of the taps on its hotspots; here are the rooms, the black
/// veil that they change behind, and the words that a story is told in.
class Level : public Owner {
public:
    /// Starts the story. The saved progress is there to be read.
    virtual void init() = 0;

    /// The root then hides the hotspot and the item's picture, and gives the icon.
    virtual void pickActivity(std::string_view what) = 0;
    /// The root has used the item up and hidden the hotspot.
    virtual void itemUsedActivity(std::string_view what) = 0;
    /// The item's hotspot was tapped while the item was not selected.
    virtual void tryToUseActivity(std::string_view what) = 0;
    virtual void customActivity(std::string_view what) = 0;

    /// Changes rooms behind the veil. A room stays loaded, and as it was left.
    void goToRoom(std::string_view what);

protected:
    static constexpr double VEIL_SECONDS = 0.5;

    explicit Level(Main& main);

    /// The first visit of a room: the veil is black, until the story has loaded the room, given it
    /// to `addRoom` and called `liftVeil`.
    virtual void loadRoom(const std::string& room) = 0;
    /// A later visit: the room is back on screen, and the veil about to lift.
    virtual void roomShownAgain() {}

    /// Keeps it under its own name, and puts it on screen.
    void addRoom(const std::shared_ptr<Clip>& room);
    Clip& currentRoom() const { return *currentRoom_; }
    /// A room that has been added.
    Clip& room(std::string_view name) const { return levMC_.child(name); }

    /// For a clip of the room on screen, or one inside its clip `father`. A name that is not there
    /// is skipped.
    void setVisibilityMC(std::string_view clip, bool visible, std::string_view father = "") const;
    void show(std::string_view clip, std::string_view father = "") const {
        setVisibilityMC(clip, true, father);
    }
    void hide(std::string_view clip, std::string_view father = "") const {
        setVisibilityMC(clip, false, father);
    }

    /// Those whose flag is reached, in their order, on the room on screen.
    void applyRules(const std::vector<Rule>& rules) const;

    // The veil lies over the rooms and takes their taps, and under the bar and the dialogs.
    /// Fades to black, taking the taps from its start. `atBlack` runs whatever happens to the veil
    /// meanwhile.
    void dropVeil(Callback atBlack);
    /// Fades from black.
    void liftVeil(double seconds = VEIL_SECONDS, Callback lifted = {});

    bool has(ProgressFlag flag) const { return main().achievements.has(flag); }
    void reached(ProgressFlag flag) const { main().achievements.reached(flag); }
    void play(SoundCue cue, int times = 1) const { main().audio.reproduceSound(cue, times); }
    void give(std::string_view item) const { main().inventory->activateIcon(iconOf(item)); }
    void callDialog(std::string_view what, double delay = 0, Callback closed = {}) const {
        main().dialogs->callDialog(what, delay, std::move(closed));
    }

    Main& main() const { return main_; }

private:
    void changeRoom(const std::string& name);
    void putOnScreen(Clip& room);

    Main& main_;
    Container& levMC_;         ///< holds the rooms
    Container& dissolvenzaMC_; ///< the veil
    Clip* currentRoom_ = nullptr;
};

} // namespace larkmoor::episodes
