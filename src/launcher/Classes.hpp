#pragma once

namespace larkmoor {

class Library;

/// The promotion windows.
void addLauncherClasses(Library& library);

} // namespace larkmoor
