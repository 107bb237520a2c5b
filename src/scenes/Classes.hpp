#pragma once

namespace larkmoor {

class Library;

/// The main adventure's rooms, and what they hold.
void addSceneClasses(Library& library);

} // namespace larkmoor
