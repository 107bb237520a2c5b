#pragma once

namespace larkmoor {

class Library;

/// The main adventure's engine: its root, its widgets and its windows.
void addAdventureClasses(Library& library);

} // namespace larkmoor
