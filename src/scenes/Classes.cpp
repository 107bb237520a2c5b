#include "scenes/Classes.hpp"

#include "platform/assets/Library.hpp"
#include "scenes/GuardiaAnim.hpp"
#include "scenes/Level01.hpp"

namespace larkmoor {

void addSceneClasses(Library& library) {
    library.addClass<GuardiaAnim>("GuardiaAnim");
    library.addClass<Level01>("Level01");
}

} // namespace larkmoor
