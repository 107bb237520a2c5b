/*
 * Registers the demo's root movie class with the library under its bare class name.
 */
#include "extra/Devedadizeri/Classes.hpp"

#include "extra/Devedadizeri/NookhavenDemo.hpp"
#include "platform/assets/Library.hpp"

namespace larkmoor {

void addDevedadizeriClasses(Library& library) {
    library.addClass<Devedadizeri::NookhavenDemo>("NookhavenDemo");
}

} // namespace larkmoor
