/*
 * Registers the classes of the scenes and of some things in them with the library, each under a
 * name.
 */
#include "scenes/Classes.hpp"

#include "platform/assets/Library.hpp"
#include "scenes/GuardiaAnim.hpp"
#include "scenes/Level01.hpp"
#include "scenes/Level02.hpp"
#include "scenes/Level02_frame02.hpp"
#include "scenes/Level02_frame03.hpp"
#include "scenes/Level03.hpp"
#include "scenes/Level03_frame02.hpp"
#include "scenes/Level03_frame03.hpp"
#include "scenes/Level04.hpp"
#include "scenes/Level04_frame02.hpp"
#include "scenes/Level05.hpp"
#include "scenes/Level05_frame02.hpp"
#include "scenes/PrisonerAnim.hpp"
#include "scenes/PuzzleFoglietti.hpp"

namespace larkmoor {

// Each name repeats its class's own, but only as text: the compiler won't notice a misspelt one,
// and renaming a class leaves its string behind. A new class for this list needs its header above
// as well, since addClass takes the type itself.
void addSceneClasses(Library& library) {
    library.addClass<GuardiaAnim>("GuardiaAnim");
    library.addClass<Level01>("Level01");
    library.addClass<Level02>("Level02");
    library.addClass<Level02_frame02>("Level02_frame02");
    library.addClass<Level02_frame03>("Level02_frame03");
    library.addClass<Level03>("Level03");
    library.addClass<Level03_frame02>("Level03_frame02");
    library.addClass<Level03_frame03>("Level03_frame03");
    library.addClass<Level04>("Level04");
    library.addClass<Level04_frame02>("Level04_frame02");
    library.addClass<Level05>("Level05");
    library.addClass<Level05_frame02>("Level05_frame02");
    library.addClass<PrisonerAnim>("PrisonerAnim");
    library.addClass<PuzzleFoglietti>("PuzzleFoglietti");
}

} // namespace larkmoor
