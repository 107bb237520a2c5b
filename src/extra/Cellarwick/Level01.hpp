#pragma once

#include "episodes/Level.hpp"
#include "extra/Cellarwick/GameAnimation.hpp"
#include "extra/Cellarwick/ObjectInteraction.hpp"
#include "extra/Cellarwick/PinHints.hpp"
#include "extra/Cellarwick/introComic.hpp"

namespace larkmoor::episodes::cellarwick {

/// The story of Cellarwick: a chained hero gets out of a guarded cell. Its start and its rooms are
/// in Level01.cpp, and its steps in Level01Steps.cpp.
class Level01 : public Level {
public:
    explicit Level01(Main& main) : Level(main) {}

    void init() override;
    void pickActivity(std::string_view what) override;
    void itemUsedActivity(std::string_view what) override;
    void tryToUseActivity(std::string_view what) override;
    void customActivity(std::string_view what) override;

private:
    using Step = void (Level01::*)();
    using Steps = std::map<std::string_view, Step>;

    void introVideoLoaded(const std::shared_ptr<Clip>& movie);
    void comicLoaded(const std::shared_ptr<Clip>& movie);
    void cellLoaded(const std::shared_ptr<Clip>& cell);
    void startIntro();
    void dissolveIntro2Lev();
    void removeIntro();
    void startComic();
    void introComicFinished();

    void loadRoom(const std::string& room) override;
    void roomShownAgain() override { processGameProgress(); }
    void processGameProgress();

    /// A flip-book that plays once, and one that is kept because its step can be repeated.
    void flipBook(std::string_view key, Callback callBack);
    void keptFlipBook(std::string_view key, Callback callBack = {});
    /// Saves a step, and lets the room on screen show it.
    void reachAndShow(ProgressFlag flag);
    /// The end of a step that gives an item. The item comes first, so that the step's save has it.
    Callback thenGain(std::string_view item, ProgressFlag flag);
    void take(const Steps& steps, std::string_view what);

    // The chains.
    void spillaPresa();
    void lookAroundCell();
    void sbloccaCateneHero();

    // The stone, the vendor and the guard.
    void sbirciaDallaPorta();
    void animazionePrendiPietra();
    void lanciaPietra();
    void arrivaPortaVivande();
    void vivandiereTalk();
    void vivandiereDaCiboHero();
    void offriCiotola();
    void guadiaCalciaHero();
    void vendiAnello();
    void vivandiereDaPane();
    void vivandiereEsce();

    // The cage and the viper.
    void gabbiaTotale();
    void scheletroCloseUP();
    void interagisceTeschio();
    void anelloTrovato();
    void guardaDentroGabbia();
    void chiudiSnakeCloseUP();
    void snakeChasedAway();
    void specchiettoPreso();
    void prendiBarattoloVuoto();
    void lookAtTheCorner();
    void hideCorner();
    void usaBarattoloVuotoSuSerpente();

    // The bird, the bow and the keys.
    void uccelloVolaSuSbarre();
    void uccelloVolaVia();
    void paneDatoAdUccello();
    void guardaRami();
    void ramoPreso();
    void guardaSopraPorta();
    void prendiCordicella();
    void heroScoccaFreccia();
    void usaHeroSpecchietto();
    void apriPorta();

    std::shared_ptr<Clip> introMC_;
    std::shared_ptr<Clip> comicMC_;
    introComic comicPlayer_{main().audio};
    std::optional<PinHints> hints_;
    std::map<std::string_view, std::shared_ptr<GameAnimation>> keptFlipBooks_;
    std::shared_ptr<ObjectInteraction> skull_;
    bool alreadyLookedAround_ = false;
    bool alreadyPeeked_ = false;
};

} // namespace larkmoor::episodes::cellarwick
