#pragma once

#include "episodes/Level.hpp"
#include "platform/display/Video.hpp"

namespace larkmoor::episodes::embermarch {

namespace Room {
constexpr std::string_view Tend = "Tend"; ///< the tent field, where every run starts
constexpr std::string_view CampFire = "CampFire";
constexpr std::string_view inTheWoods = "inTheWoods";
} // namespace Room

/// The story of Embermarch: a traveller at a fair's tent field, a beggar's camp fire and a wood of
/// runes. Its film, rooms and walk-ins are in Level01.cpp; its steps and puzzles in
/// Level01Steps.cpp.
class Level01 : public Level {
public:
    explicit Level01(Main& main) : Level(main) {}

    void init() override;
    void pickActivity(std::string_view what) override;
    void itemUsedActivity(std::string_view what) override;
    void tryToUseActivity(std::string_view what) override;
    void customActivity(std::string_view what) override;

private:
    /// A sub-view clears more slowly than it darkens.
    static constexpr double SUB_VIEW_LIFT_SECONDS = 0.75;

    using Step = void (Level01::*)();
    using Steps = std::map<std::string_view, Step>;

    // The film.
    void loadIntro();
    void watchIntro();
    void introEnded();

    // The rooms.
    void loadRoom(const std::string& room) override;
    /// The room clip of a room's movie, put on screen.
    Clip& arrive(const std::shared_ptr<Clip>& movie);
    void TentAssetsLevLoaded(const std::shared_ptr<Clip>& movie);
    void CampFireAssetsLevLoaded(const std::shared_ptr<Clip>& movie);
    void inTheWoodsAssetsLevLoaded(const std::shared_ptr<Clip>& movie);
    void processGameProgress(std::string_view room);
    /// Hides the hotspots and pictures of what the player has ever held, among the clip's own.
    void checkItemsPickedUPInRoom(const Clip& scope) const;
    /// Shows or hides a clip of the room behind the veil, checking its items at black.
    void dissolvenzaANDsetVisibility(std::string_view clip, bool visible,
                                     std::string_view father = "");
    void interaction(bool on) const { main().interactionActivated = on; }

    // Walk-ins and idles, a frame at a time.
    void manageStartingAnimTent();
    void manageStartingAnimCampFire();
    void heroArrivaCampoTendaEnterFrame();
    void heroWalksInCampFireOnEnterFrame();
    void heroIdleCampFireOnEnterFrame();
    void accattoneOnEnterFrame();
    void tentIntroClosed();
    void campFireIntroClosed();

    // The tent field.
    void interactWithCartomante();
    void cardKeyReveal();
    void placeOnTester(std::string_view picture, ProgressFlag flag);
    void startBellHammerGame();
    void hitTheBellGameOnEnterFrame();
    void bellGameWon();
    void bellGameDialogClosed();

    // The camp fire and the woods.
    void carroCampFire();
    void showRunePuzzle();
    void initRuneDragPuzzle();
    void showRunePuzzleSolved();
    void runePressed(Event& press);
    void runeFollowsPointer();
    void runeReleased();
    void woodLabirinth(int view);
    void woodLabirinthwrong();

    Clip& stone() const { return currentRoom().child("stoneCloseUp"); }

    std::shared_ptr<Video> video_;
    bool videoInterrupted_ = false;

    Clip* heroArrivaCampoTendaAnim_ = nullptr;
    Clip* heroIdleTendaAnim_ = nullptr;
    Clip* cardKeyCartomanteAnim_ = nullptr;
    Clip* heroWalkInCampFireAnim_ = nullptr;
    Clip* heroIdleCampFireAnim_ = nullptr;
    Clip* accattoneIdleAnim_ = nullptr;
    bool forward_ = true;
    int cycleCount_ = 0;
    bool forward2_ = true;

    int ringGamePieces_ = 0;
    Clip* hitTheBellGame_ = nullptr;
    bool forward_BellGame_ = true;
    bool greenBTNbellGameHit_ = false;

    Watched<Clip> runePuzzle2Drag_;
    bool canDragRune_ = false;
    std::optional<Point> dragOffset_;
    int runePuzzlePieceInPlace_ = 0;
};

} // namespace larkmoor::episodes::embermarch
