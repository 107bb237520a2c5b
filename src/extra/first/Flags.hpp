#pragma once

#include "launcher/ProgressStore.hpp"

/// The steps of the extra chapters.
namespace larkmoor::Flag {

/// The opening dialog shown.
constexpr ProgressFlag LEV01EXTRA01_INTRO_DIALOG{"LEV01EXTRA01_INTRO_DIALOG"};
/// The toothbrush taken.
constexpr ProgressFlag LEV01EXTRA01_SPAZZOLINO_PRESO{"LEV01EXTRA01_SPAZZOLINO_PRESO"};
/// The cup of coffee given to the sleeping inmate.
constexpr ProgressFlag LEV01EXTRA01_TAZZACAFFE_DATA{"LEV01EXTRA01_TAZZACAFFE_DATA"};
/// The radio moved.
constexpr ProgressFlag LEV01EXTRA01_RADIO_SPOSTATA{"LEV01EXTRA01_RADIO_SPOSTATA"};
/// The keys taken.
constexpr ProgressFlag LEV01EXTRA01_CHIAVI_PRESE{"LEV01EXTRA01_CHIAVI_PRESE"};
/// The batteries taken.
constexpr ProgressFlag LEV01EXTRA01_BATTERIE_PRESE{"LEV01EXTRA01_BATTERIE_PRESE"};
/// The small cup taken.
constexpr ProgressFlag LEV01EXTRA01_TAZZINA_PRESA{"LEV01EXTRA01_TAZZINA_PRESA"};
/// The open coffee pot taken.
constexpr ProgressFlag LEV01EXTRA01_MOKAAPERTA_PRESA{"LEV01EXTRA01_MOKAAPERTA_PRESA"};
/// The bag of coffee taken.
constexpr ProgressFlag LEV01EXTRA01_CAFFEBUSTA_PRESA{"LEV01EXTRA01_CAFFEBUSTA_PRESA"};
/// The coffee pot put on the stove.
constexpr ProgressFlag LEV01EXTRA01_MOKA_FORNELLO{"LEV01EXTRA01_MOKA_FORNELLO"};
/// The hot coffee pot taken.
constexpr ProgressFlag LEV01EXTRA01_MOKAHOT_PRESA{"LEV01EXTRA01_MOKAHOT_PRESA"};
/// The newspaper taken.
constexpr ProgressFlag LEV01EXTRA01_NEWSPAPER_PRESO{"LEV01EXTRA01_NEWSPAPER_PRESO"};
/// The newspaper given to the cellmate.
constexpr ProgressFlag LEV01EXTRA01_NEWSPAPER_BRUTO{"LEV01EXTRA01_NEWSPAPER_BRUTO"};
/// The manhole opened.
constexpr ProgressFlag LEV01EXTRA01_MANHOLE_OPEN{"LEV01EXTRA01_MANHOLE_OPEN"};
/// The track puzzle won.
constexpr ProgressFlag LEV01EXTRA01_SLIDEPUZZLE_SOLVED{"LEV01EXTRA01_SLIDEPUZZLE_SOLVED"};
/// The last matchstick equation solved.
constexpr ProgressFlag LEV01EXTRA01_MATCHESPUZZLE_COMPLETED{"LEV01EXTRA01_MATCHESPUZZLE_COMPLETED"};
/// The foil taken.
constexpr ProgressFlag LEV01EXTRA01_ALLUMINIO_PRESO{"LEV01EXTRA01_ALLUMINIO_PRESO"};
/// The cell's lock opened with the door tool.
constexpr ProgressFlag LEV01EXTRA01_CELLA_BLOCCATA{"LEV01EXTRA01_CELLA_BLOCCATA"};
/// The locker opened with its code.
constexpr ProgressFlag LEV02EXTRA01_ARMADIETTO_APERTO{"LEV02EXTRA01_ARMADIETTO_APERTO"};
/// The cube puzzle completed.
constexpr ProgressFlag LEV02EXTRA01_PUZZLEPERSPECTIVE_COMPLETO{
    "LEV02EXTRA01_PUZZLEPERSPECTIVE_COMPLETO"};
/// The memory cards matched.
constexpr ProgressFlag LEV02EXTRA01_PUZZLEMEMORY_COMPLETO{"LEV02EXTRA01_PUZZLEMEMORY_COMPLETO"};
/// Dots and boxes won.
constexpr ProgressFlag LEV02EXTRA01_DRAWSQUARES_COMPLETO{"LEV02EXTRA01_DRAWSQUARES_COMPLETO"};
/// The remote control taken.
constexpr ProgressFlag LEV02EXTRA01_REMOTE_PRESO{"LEV02EXTRA01_REMOTE_PRESO"};
/// The vertex-shape puzzle solved.
constexpr ProgressFlag LEV04EXTRA01_SHAPEVERTEXMOVEPUZZLE_SOLVED{
    "LEV04EXTRA01_SHAPEVERTEXMOVEPUZZLE_SOLVED"};
/// The first talk with the last room's inmate.
constexpr ProgressFlag PRISONERLEVELXTRADIALOG_FIRST{"PRISONERLEVELXTRADIALOG_FIRST"};
/// The second talk.
constexpr ProgressFlag PRISONERLEVELXTRADIALOG_SECOND{"PRISONERLEVELXTRADIALOG_SECOND"};
/// The third talk, at whose end he hands over the lens.
constexpr ProgressFlag PRISONERLEVELXTRADIALOG_THIRD{"PRISONERLEVELXTRADIALOG_THIRD"};
/// The paper read through the lens.
constexpr ProgressFlag LEV04EXTRA_PAPERLENSUNLOCKED{"LEV04EXTRA_PAPERLENSUNLOCKED"};
/// The toolbox taken.
constexpr ProgressFlag LEV04EXTRA01_CASSETTAATTREZZI_PRESO{"LEV04EXTRA01_CASSETTAATTREZZI_PRESO"};
/// The donuts taken.
constexpr ProgressFlag LEV04EXTRA01_DONUTS_PRESO{"LEV04EXTRA01_DONUTS_PRESO"};
/// The rope game won. Its key is also the event that tells the room so.
constexpr ProgressFlag LEV04EXTRA01_BALLROPEJUMPPUZZLE_RISOLTO{
    "LEV04EXTRA01_BALLROPEJUMPPUZZLE_RISOLTO"};

// These keep what an item has uncovered from being lost with it. None is reported anywhere.

/// The desk's drawer unlocked with the keys.
constexpr ProgressFlag LEV01EXTRA01_CASSETTO_APERTO{"LEV01EXTRA01_CASSETTO_APERTO"};
/// The stick taken from it.
constexpr ProgressFlag LEV01EXTRA01_BASTONE_PRESO{"LEV01EXTRA01_BASTONE_PRESO"};
/// The suction cup taken from it.
constexpr ProgressFlag LEV01EXTRA01_VENTOSA_PRESA{"LEV01EXTRA01_VENTOSA_PRESA"};
/// The plunger used.
constexpr ProgressFlag LEV01EXTRA01_STURALAVANDINI_USATO{"LEV01EXTRA01_STURALAVANDINI_USATO"};
/// The door tool that it brought out taken.
constexpr ProgressFlag LEV01EXTRA01_DOORTOOL_PRESO{"LEV01EXTRA01_DOORTOOL_PRESO"};

} // namespace larkmoor::Flag
