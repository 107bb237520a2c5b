#pragma once

#include "adventure/FrameJob.hpp"
#include "adventure/GameSection.hpp"
#include "adventure/LKGameCenter.hpp"
#include "platform/Run.hpp"
#include "platform/display/Clip.hpp"

namespace larkmoor {

class DialogManager;
class ExtraChapters;
class guiMC;
class HelpMC;
class Inventario;
class LevelContainer;
class QuillmoorCrossProm;

/// The main adventure's root. It builds the start menu, starts either section, and is how the
/// scenes reach one another's services.
///
/// Its layers, bottom to top: start menu, game area, overlay, dialogs, frame, windows.
class Game : public Clip, public SingleInstance<Game> {
public:
    Game();

    /// The section started last; it keeps its value back at the start menu.
    GameSection gameSection = GameSection::None;
    /// The game area: it holds the running section's container.
    const std::shared_ptr<Container> gameContainer = std::make_shared<Container>();
    /// The main adventure's scene switcher, from that section's first start.
    std::shared_ptr<LevelContainer> gameLevel;
    /// The item column of the section started last. It is kept at the start menu, where a scene's
    /// timer may still save a step with it.
    std::shared_ptr<Inventario> _inventario;
    std::shared_ptr<DialogManager> gameDialogManager;
    LKGameCenter _gameCenter;
    std::shared_ptr<QuillmoorCrossProm> _crossProm; ///< none until it has been opened once
    bool gameDebugMode = false;

    Clip& startMenu() const { return child("startMenuChoice"); }
    bool isPlaying(GameSection section) const { return _gui != nullptr && gameSection == section; }

    /// Calls `callBack` with 0, 1, and so on up to `howManyFrames`, at every second frame tick.
    void splitJobInFrames(int howManyFrames, Bound<int> callBack) {
        job_.start(howManyFrames, std::move(callBack));
    }

    /// The game area stays hidden for as long as anyone has a still in its place.
    void hideGameArea(Owner& who, bool hide);
    /// The frame rate stays doubled for as long as anyone asks for it.
    void smoothFrames(Owner& who, bool smooth);

    /// Opens the progress window. The first of a run also asks for a store review.
    void achievementWindow();
    /// Opens the help pages.
    void showWalkThrough();
    void showCrossProm();

    /// Back to the start menu, in silence.
    void removeGameLevel();
    /// Back to the start menu, with the music playing on.
    void originalGameCompleted();

private:
    using Claimants = std::vector<Watched<Owner>>;

    void inseritoInStage();
    void picturesLoaded(const Children& pictures);
    void addAssets2Stage(int step, const Children& pictures);
    void menuClickHandler(Event& tap);
    void startGame(GameSection section);
    void startGameLevelOriginal();
    void startGameLevelExtra();
    void enterExtraChapters();
    void applyClaims();

    /// Loads a movie behind the loading screen, keeps its first child, and then calls `next`.
    template <class T>
    void loadFirstChild(std::string_view key, std::shared_ptr<T>& into, void (Game::*next)());

    FrameJob job_;
    std::shared_ptr<guiMC> _gui;
    std::shared_ptr<ExtraChapters> extraChapters_;
    std::shared_ptr<HelpMC> _walkThrough;
    std::shared_ptr<Clip> subscriptionWindow_;
    Claimants hiding_;
    Claimants smoothing_;
    bool mayAskForReview_ = true;
};

} // namespace larkmoor
