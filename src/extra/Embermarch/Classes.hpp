/*
 * Lets callers register the episode while knowing Library by name alone.
 */
#pragma once

namespace larkmoor {

class Library;

void addEmbermarchClasses(Library& library);

} // namespace larkmoor
