#pragma once

#include "launcher/ProgressStore.hpp"

namespace larkmoor::episodes::cellarwick::Flag {

/// The intro was seen.
constexpr ProgressFlag LEV01_INTRO_VISTA{"LEV01_INTRO_VISTA"};
/// The hero's chains were released with the pin.
constexpr ProgressFlag LEV01_CATENE_SCIOLTE{"LEV01_CATENE_SCIOLTE"};
/// The stone was thrown.
constexpr ProgressFlag LEV01_PIETRA_LANCIATA{"LEV01_PIETRA_LANCIATA"};
/// The snake was chased off.
constexpr ProgressFlag LEV01_SERPENTE_CACCIATO{"LEV01_SERPENTE_CACCIATO"};
/// The bread was given to the bird.
constexpr ProgressFlag LEV01_PANE_DATO_UCCELLO{"LEV01_PANE_DATO_UCCELLO"};
/// The bird sits on the window bars.
constexpr ProgressFlag LEV01_UCCELLO_SU_FINESTRA{"LEV01_UCCELLO_SU_FINESTRA"};
/// The food vendor came in.
constexpr ProgressFlag LEV01_VIVANDIERE_ENTRATO{"LEV01_VIVANDIERE_ENTRATO"};
/// The food bowl was handed over.
constexpr ProgressFlag LEV01_CIOTOLA_CONSEGNATA{"LEV01_CIOTOLA_CONSEGNATA"};
/// The guard kicked the hero and left.
constexpr ProgressFlag LEV01_GUARDIA_CALCIO_HERO_ESCE{"LEV01_GUARDIA_CALCIO_HERO_ESCE"};
/// The branch was taken.
constexpr ProgressFlag LEV01_RAMO_PRESO{"LEV01_RAMO_PRESO"};
/// The ring was found in the skull's tooth.
constexpr ProgressFlag LEV01_DENTE_TROVATO{"LEV01_DENTE_TROVATO"};
/// The small mirror was taken.
constexpr ProgressFlag LEV01_SPECCHIETTO_PRESO{"LEV01_SPECCHIETTO_PRESO"};
/// The food vendor left.
constexpr ProgressFlag LEV01_VIVANDIERE_ESCE{"LEV01_VIVANDIERE_ESCE"};
/// The empty jar was taken.
constexpr ProgressFlag LEV01_BARATTOLOVUOTO_PRESO{"LEV01_BARATTOLOVUOTO_PRESO"};
/// The string was taken.
constexpr ProgressFlag LEV01_CORDICELLA_PRESA{"LEV01_CORDICELLA_PRESA"};
/// The venom was caught in the jar.
constexpr ProgressFlag LEV01_VELENO_PRESO{"LEV01_VELENO_PRESO"};
/// The poisoned arrow was shot.
constexpr ProgressFlag LEV01_FRECCIA_SCOCCATA{"LEV01_FRECCIA_SCOCCATA"};
/// The end of the episode was shown.
constexpr ProgressFlag LEV01_FINE_EPISODIO{"LEV01_FINE_EPISODIO"};
/// The cell keys were taken.
constexpr ProgressFlag LEV01_CHIAVE_PRESA{"LEV01_CHIAVE_PRESA"};

} // namespace larkmoor::episodes::cellarwick::Flag
