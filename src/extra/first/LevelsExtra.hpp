#pragma once

#include "adventure/Room.hpp"
#include "extra/first/AchievementsExtra.hpp"
#include "extra/first/LevelContainerExtra.hpp"

namespace larkmoor {

/// The base of the extra chapters' rooms, and all that their menu and closing card need. Its events
/// go to the container.
///
/// A room's frames are its views. The room is built anew at each visit and a view's children at
/// each arrival, so whatever must last is a flag, and `applyViewProgress` shows it.
class LevelsExtra : public Room {
public:
    LevelsExtra();

protected:
    /// Takes the label of the container's frame that the room stands on.
    explicit LevelsExtra(std::string_view label);

    /// Listens for the events of the room's story, in all its views.
    virtual void listenForSteps() {}
    /// What is done once on each arrival in a view, before its progress is applied.
    virtual void enterView() {}
    /// Corrects the art of the view on show by the flags. It runs again after each step.
    virtual void applyViewProgress() {}

    /// Saves a step and shows it.
    void mark(ProgressFlag step);
    /// The same for a step that is also an achievement.
    void markAndReport(ProgressFlag step);
    /// To the game center, whose id for the step is its key.
    static void report(ProgressFlag step);

    /// Taking this item is that step.
    void markWhenPicked(std::string_view item, ProgressFlag taken);
    /// Shows or hides an item together with its hotspot.
    void setLying(std::string_view item, bool isLying) const;
    void hideIfTaken(std::string_view item, ProgressFlag taken) const;

    static void callDialog(Dialog what, double delay = 0, Callback callBack = {});
    static void reproduceSound(SoundEffect which);
    /// Opens the progress window.
    static void lanciaInterstitial();

    DisplayObject& bus() const final { return chapters(); }

private:
    void inseritoInStage();
    void init();

    bool onControl(DisplayObject& tapped) final;
    void arrive(const std::string& destination) final;
    void turnTo(const std::string& view) final;
    void openRiddle(const std::string& thing) final { openWindow(thing + "_Puzzle", ""); }
    void protest() final {}
};

} // namespace larkmoor
