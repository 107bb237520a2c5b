#pragma once

#include "extra/first/LevelsExtra.hpp"

namespace larkmoor {

/// The first extra room: the cell that the hero shares with Bruto and an old hand ("Carcerato02").
///
/// Coffee and a newspaper draw Bruto away from his cot, under which the alarm can be switched off.
/// The old hand's matchsticks open the way to the desk, whose drawer leads to the door tool.
class Level01Extra1 : public LevelsExtra {
public:
    Level01Extra1();

private:
    void listenForSteps() override;
    void enterView() override;
    void applyViewProgress() override;

    void applyTotale() const;
    void applyBrandina() const; ///< the cot
    void applyCucina() const;   ///< the kitchen
    void applyCorner() const;
    void applyScrivania() const; ///< the desk
    void applySbarre() const;    ///< the bars

    void parlaConCarcerato02();
    void chiudiConversazioneCarcerato02() const;
    void puzzleMatchesCompleted();
    void usaSturalavandini();

    static void brutoProtests(Dialog words);
    void brutoGiveTazzaCaffe();
    void hideBrutoFromBed();
    void muoviRadio();
    void openManhole();
    void startSlidePuzzle();
    void slidePuzzleConcluso(std::string_view esito);

    void apriCassetto01() const;
    void chiudiCassetti() const;

    static void provaAsbloccareSerratura();
    void sbloccaSerratura();
};

} // namespace larkmoor
