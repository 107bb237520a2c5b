#pragma once

#include "episodes/Achievements.hpp"
#include "episodes/AssetLoader.hpp"
#include "episodes/Dialogs.hpp"
#include "episodes/EpisodeTables.hpp"
#include "episodes/GameAudio.hpp"
#include "episodes/Inventory.hpp"
#include "launcher/Episode.hpp"
#include "platform/display/Bitmap.hpp"

namespace larkmoor::episodes {

class HelpMC;
class Level;

/// The root of an episode. It owns all of the episode's services and layers, so two episodes share
/// nothing, and it routes every tap by the name of the clip that was hit.
class Main : public Episode {
public:
    const EpisodeTables tables;
    GameAudio audio{*this};
    AssetLoader loader{*this};
    Achievements achievements{*this};

    // The layers, from the bottom. They exist by the time that the story is made.
    Container* levManager = nullptr; ///< holds the story's rooms and its veil
    Inventory* inventory = nullptr;
    Dialogs* dialogs = nullptr;
    Container* animations = nullptr; ///< for cut-scenes and close-ups

    /// While false, every tap is swallowed: those on the bar and on a dialog too.
    bool interactionActivated = true;

    void showHelpWIN() override;
    /// The launcher's hourglass, in an episode that shows it.
    void loaderManager(bool show) const;
    /// Throws the episode away. Opening it again starts it from its save.
    void loadFailed();

    /// The game's path for a file of the episode's own folder.
    std::string pathOf(std::string_view file) const;
    /// The episode as it looks now, without a dialog or the help window.
    std::shared_ptr<Bitmap> blurredStill(double blur);

protected:
    explicit Main(EpisodeTables episodeTables);

private:
    virtual std::shared_ptr<Level> makeLevel() = 0;

    void inseritoInStage();
    void loadedGui(const std::shared_ptr<Clip>& movie);
    void helpLoaded(const std::shared_ptr<Clip>& movie);
    void clickHandler(Event& tap);
    void processClick(DisplayObject& itemClicked);
    void pick(DisplayObject& hotspot, const std::string& item);
    void use(DisplayObject& hotspot, const std::string& item);

    std::shared_ptr<Level> currentLev_;
    std::shared_ptr<HelpMC> helpWindow_;
    bool helpRequested_ = false;
};

/// The root of the episode that has these tables and this story: the class to give the library.
template <EpisodeTables (*TablesOfEpisode)(), class Story>
class MainOf : public Main {
public:
    MainOf() : Main(TablesOfEpisode()) {}

private:
    std::shared_ptr<Level> makeLevel() override { return std::make_shared<Story>(*this); }
};

} // namespace larkmoor::episodes
