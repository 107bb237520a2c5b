/*
 * Registers the episode's main class under the name "Cellarwick.Main", put together from its
 * tables and its level.
 */
#include "extra/Cellarwick/Classes.hpp"

#include "extra/Cellarwick/Level01.hpp"
#include "extra/Cellarwick/Tables.hpp"
#include "platform/assets/Library.hpp"

namespace larkmoor {

void addCellarwickClasses(Library& library) {
    using namespace episodes;
    library.addClass<MainOf<cellarwick::tables, cellarwick::Level01>>("Cellarwick.Main");
}

} // namespace larkmoor
