#pragma once

#include "launcher/ProgressStore.hpp"

namespace larkmoor::episodes::embermarch::Flag {

/// The intro video was seen.
constexpr ProgressFlag LEV01_INTRO_VISTA{"LEV01_INTRO_VISTA"};
/// The fortune teller was met.
constexpr ProgressFlag LEV01_CARTOMANTE_INTRO{"LEV01_CARTOMANTE_INTRO"};
/// The clapper was put on the bell game.
constexpr ProgressFlag LEV01_BATACCHIO_USATO{"LEV01_BATACCHIO_USATO"};
/// The bell was put on the bell game.
constexpr ProgressFlag LEV01_CAMPANELLA_USATA{"LEV01_CAMPANELLA_USATA"};
/// The hammer was used and the bell game started.
constexpr ProgressFlag LEV01_MARTELLO_USATO{"LEV01_MARTELLO_USATO"};
/// The bell game was won.
constexpr ProgressFlag LEV01_BELLGAMEPUZZLE_SOLVED{"LEV01_BELLGAMEPUZZLE_SOLVED"};
/// The blanket was given to the beggar.
constexpr ProgressFlag LEV01_COPERTA_USATA{"LEV01_COPERTA_USATA"};
/// The arrival at the camp fire was seen.
constexpr ProgressFlag LEV01_CAMPFIRE_INTRO{"LEV01_CAMPFIRE_INTRO"};
/// The beggar was met.
constexpr ProgressFlag LEV01_ACCATTONE_INTRO{"LEV01_ACCATTONE_INTRO"};
/// The rune puzzle was solved.
constexpr ProgressFlag LEV01_PUZZLERUNE_SOLVED{"LEV01_PUZZLERUNE_SOLVED"};
/// The map was shown to the beggar.
constexpr ProgressFlag LEV01_MAPPA_USATA{"LEV01_MAPPA_USATA"};
/// The box was opened with its key.
constexpr ProgressFlag LEV01_CASSETTA_APERTA{"LEV01_CASSETTA_APERTA"};

} // namespace larkmoor::episodes::embermarch::Flag
