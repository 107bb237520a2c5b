#pragma once

namespace larkmoor {

class Library;

/// The main adventure's riddle windows.
void addRiddleClasses(Library& library);

} // namespace larkmoor
