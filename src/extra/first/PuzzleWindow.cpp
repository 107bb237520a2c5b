/*
 * Wires a puzzle window's two buttons when it joins the stage: closing hides it and calls the
 * inventory back, while skipping is left to the derived window.
 */
#include "extra/first/PuzzleWindow.hpp"

#include "adventure/Inventario.hpp"
#include "extra/first/LevelContainerExtra.hpp"

namespace larkmoor {

PuzzleWindow::PuzzleWindow() {
    whenJoined({this, &PuzzleWindow::inseritoInStage});
}

void PuzzleWindow::inseritoInStage() {
    child<Container>("_Close").listen(events::TAP, {this, &PuzzleWindow::close});
    child("_Unlock").listen(events::TAP, {this, &PuzzleWindow::skip});
}

void PuzzleWindow::close() {
    visible = false;
    chapters().hooks._inventario->moveIn();
}

} // namespace larkmoor
