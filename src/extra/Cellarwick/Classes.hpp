/*
 * Declares the one call that adds this episode's classes to a library.
 */
#pragma once

namespace larkmoor {

class Library;

void addCellarwickClasses(Library& library);

} // namespace larkmoor
