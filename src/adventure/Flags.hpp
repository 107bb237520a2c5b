#pragma once

#include "launcher/ProgressStore.hpp"

/// The steps of the main adventure. LEV01_GUARDIA_COLPITA is declared with the store.
namespace larkmoor::Flag {

/// The lever taken from the corridor's locker.
constexpr ProgressFlag LEVA{"LEVA"};
/// The gas cylinder taken.
constexpr ProgressFlag BOMBOLA{"BOMBOLA"};
/// The radio taken.
constexpr ProgressFlag RADIO{"RADIO"};
/// The screwdriver taken.
constexpr ProgressFlag CACCIAVITE{"CACCIAVITE"};
/// The batteries found under the last box.
constexpr ProgressFlag BATTERIE{"BATTERIE"};
/// The welder taken.
constexpr ProgressFlag SALDATORE{"SALDATORE"};
/// The cassette under the bed taken.
constexpr ProgressFlag LEV01_CASSETTA_TROVATA{"LEV01_CASSETTA_TROVATA"};
/// The guard's phone taken; the way out of the cell shows.
constexpr ProgressFlag LEV01_SMARTPHONE_TROVATO{"LEV01_SMARTPHONE_TROVATO"};
/// The mug taken.
constexpr ProgressFlag LEV01_TAZZA_TROVATA{"LEV01_TAZZA_TROVATA"};
/// The toilet paper taken.
constexpr ProgressFlag LEV01_CARTA_IGIENICA_TROVATA{"LEV01_CARTA_IGIENICA_TROVATA"};
/// The metal bar taken.
constexpr ProgressFlag LEV01_BARRA_TROVATA{"LEV01_BARRA_TROVATA"};
/// The guard called; from here on a player counts as returning.
constexpr ProgressFlag LEV01_GUARDIA_CHIAMATA{"LEV01_GUARDIA_CHIAMATA"};
/// The towel taken.
constexpr ProgressFlag LEV01_ASCIUGAMANO_TROVATO{"LEV01_ASCIUGAMANO_TROVATO"};
/// The manhole opened.
constexpr ProgressFlag LEV02_TOMBINO_APERTO{"LEV02_TOMBINO_APERTO"};
/// The corridor's cable riddle solved; saved games have this spelling.
constexpr ProgressFlag LEV02_CABLE_RIDDLDE_COMPLETATO{"LEV02_CABLE_RIDDLDE_COMPLETATO"};
/// The corridor's locker opened.
constexpr ProgressFlag LEV02_ARMADIETTO_APERTO{"LEV02_ARMADIETTO_APERTO"};
/// The corridor's cube riddle solved.
constexpr ProgressFlag LEV02_COMP_RIDDLE_RISOLTO{"LEV02_COMP_RIDDLE_RISOLTO"};
/// The towel given to the prisoner.
constexpr ProgressFlag LEV02_ASCIUGAMANO_DATO{"LEV02_ASCIUGAMANO_DATO"};
/// The storeroom opened, and with it the way to the basement.
constexpr ProgressFlag LEV02_SGABUZZINO_APERTO{"LEV02_SGABUZZINO_APERTO"};
/// The cistern opened.
constexpr ProgressFlag LEV02_CASSETTA_TOILETTE_APERTA{"LEV02_CASSETTA_TOILETTE_APERTA"};
/// The basement door's lock cut open.
constexpr ProgressFlag LEV03_PORTA_SBLOCCATA{"LEV03_PORTA_SBLOCCATA"};
/// The ladder moved.
constexpr ProgressFlag LEV03_SCALA_MOSSA{"LEV03_SCALA_MOSSA"};
/// The trap door opened.
constexpr ProgressFlag LEV03_PORTELLONE_APERTO{"LEV03_PORTELLONE_APERTO"};
/// The basement's camera covered.
constexpr ProgressFlag LEV03_CAMERA_WRAPPATA{"LEV03_CAMERA_WRAPPATA"};
/// The radio given to the prisoner.
constexpr ProgressFlag LEV04_RADIO_USATA{"LEV04_RADIO_USATA"};
/// The second corridor's cell opened.
constexpr ProgressFlag LEV04_CELLA_APERTA{"LEV04_CELLA_APERTA"};
/// The drawer opened; no scene sets it.
constexpr ProgressFlag LEV04_CASSETTO_APERTO{"LEV04_CASSETTO_APERTO"};
/// The third block's cell opened.
constexpr ProgressFlag LEV05_CELLA_APERTA{"LEV05_CELLA_APERTA"};
/// The third block's prisoner shows his paper.
constexpr ProgressFlag LEV05_MOSTRA_CARTA{"LEV05_MOSTRA_CARTA"};

} // namespace larkmoor::Flag
