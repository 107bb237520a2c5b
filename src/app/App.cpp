/*
 * Registers one group of classes after another with the library of the current run, then adds the
 * entry object to the stage. The order matters, since symbols are made through the library once
 * the game has started.
 */
#include "app/App.hpp"

#include "adventure/Classes.hpp"
#include "extra/Cellarwick/Classes.hpp"
#include "extra/Devedadizeri/Classes.hpp"
#include "extra/Embermarch/Classes.hpp"
#include "extra/first/Classes.hpp"
#include "launcher/Classes.hpp"
#include "launcher/StartMainGameClass.hpp"
#include "platform/Run.hpp"
#include "platform/display/Stage.hpp"
#include "riddles/Classes.hpp"
#include "scenes/Classes.hpp"

namespace larkmoor {

void startApp() {
    Library& library = run().library();
    addLauncherClasses(library);
    addAdventureClasses(library);
    addRiddleClasses(library);
    addSceneClasses(library);
    addExtraChapterClasses(library);
    addCellarwickClasses(library);
    addDevedadizeriClasses(library);
    addEmbermarchClasses(library);

    run().stage().addChild(std::make_shared<StartMainGameClass>());
}

} // namespace larkmoor
