/*
 * Ties symbol names to the C++ classes that stand behind them. Game asks for several of these by
 * the same strings, as in makeSymbol<guiMC>("guiMC"), so a name has to be changed on both sides at
 * once.
 */
#include "adventure/Classes.hpp"

#include "adventure/DialogManager.hpp"
#include "adventure/Game.hpp"
#include "adventure/GameAudio.hpp"
#include "adventure/Inventario.hpp"
#include "adventure/KeyCode.hpp"
#include "adventure/LevelContainer.hpp"
#include "adventure/Menu.hpp"
#include "adventure/OriginalGameCompleted.hpp"
#include "adventure/SkipButton.hpp"
#include "adventure/guiMC.hpp"
#include "adventure/windows/HelpMC.hpp"
#include "adventure/windows/ProgressAchievedWindow.hpp"
#include "adventure/windows/WindowOptions.hpp"
#include "adventure/windows/WindowReset.hpp"
#include "platform/assets/Library.hpp"

namespace larkmoor {

void addAdventureClasses(Library& library) {
    library.addClass<DialogManager>("DialogManager");
    library.addClass<Game>("Game");
    library.addClass<GameAudio>("GameAudio");
    library.addClass<Inventario>("Inventario");
    library.addClass<KeyCode>("KeyCode");
    library.addClass<LevelContainer>("LevelContainer");
    library.addClass<Menu>("Menu");
    library.addClass<OriginalGameCompleted>("OriginalGameCompleted");
    library.addClass<SkipButton>("SkipButton");
    library.addClass<SkipButtonExtra>("SkipButtonExtra");
    library.addClass<guiMC>("guiMC");
    library.addClass<HelpMC>("HelpMC");
    // Game makes this window and WindowReset through makeSymbol without a type, so nothing at
    // those calls mentions the class. The entry here is what links the name to it.
    library.addClass<ProgressAchievedWindow>("ProgressAchievedWindow");
    library.addClass<WindowOptions>("WindowOptions");
    library.addClass<WindowReset>("WindowReset");
}

} // namespace larkmoor
