/*
 * Registers the episode's main class, built from its tables and its Level01, under the name
 * "Embermarch.Main".
 */
#include "extra/Embermarch/Classes.hpp"

#include "extra/Embermarch/Level01.hpp"
#include "extra/Embermarch/Tables.hpp"
#include "platform/assets/Library.hpp"

namespace larkmoor {

void addEmbermarchClasses(Library& library) {
    using namespace episodes;
    library.addClass<MainOf<embermarch::tables, embermarch::Level01>>("Embermarch.Main");
}

} // namespace larkmoor
