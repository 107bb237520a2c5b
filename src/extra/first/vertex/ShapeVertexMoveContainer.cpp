/*
 * Opens the vertex-shape puzzle once the keypad has accepted its code, and closes the window when
 * the puzzle is done. The parts talk through events on the chapters: the keypad sends the typed
 * code itself as the event's name, and the right one launches the puzzle.
 */
#include "extra/first/vertex/ShapeVertexMoveContainer.hpp"

#include "extra/first/vertex/KeyCodeExtraInPuzzle.hpp"
#include "extra/first/vertex/VertexShapeMovePuzzle.hpp"
#include "extra/first/vertex/VertexShapeMovePuzzleManager.hpp"

namespace larkmoor {

ShapeVertexMoveContainer::ShapeVertexMoveContainer() {
    whenJoined({this, &ShapeVertexMoveContainer::inseritoInStage});
}

void ShapeVertexMoveContainer::inseritoInStage() {
    chapters().listen(KeyCodeExtraInPuzzle::CODE,
                      {this, &ShapeVertexMoveContainer::launchVertexShapePuzzle});
    child("_closeCodeDigit").listen(events::TAP, {this, [this] { visible = false; }});
}

void ShapeVertexMoveContainer::launchVertexShapePuzzle() {
    child("_closeCodeDigit").visible = false;
    child("_Unlock").visible = true;
    const Callback completed{this, &ShapeVertexMoveContainer::gameCompleted};
    addChild(std::make_shared<VertexShapeMovePuzzle>(completed)).moveTo({234, 56});
}

void ShapeVertexMoveContainer::gameCompleted() {
    chapters().hooks.reproduceSound(Sound::POWER_DOWN);
    chapters().dispatch(SHAPE_VERTEX_COMPLETED);
    visible = false;
}

void ShapeVertexMoveContainer::skip() {
    // Heard by the level that is showing, which then finishes as if solved; the levels after it
    // still have to be played.
    chapters().dispatch(VertexShapeMovePuzzleManager::SKIPPED);
}

} // namespace larkmoor
