#pragma once

namespace larkmoor {

class Library;

/// The mystery-room demo's title card.
void addDevedadizeriClasses(Library& library);

} // namespace larkmoor
