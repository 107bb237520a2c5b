/*
 * Registers the extra chapters' classes with the Library, each under a string name. A single
 * function adds the container and its frames, then the puzzles, then the mini-games. The headers
 * of all these types are gathered here, while Classes.hpp only forward-declares Library, so a
 * caller does not take them in with it.
 */
#include "extra/first/Classes.hpp"

#include "extra/first/KeyCodeExtra.hpp"
#include "extra/first/Level01Extra1.hpp"
#include "extra/first/Level02Extra1.hpp"
#include "extra/first/Level04Extra.hpp"
#include "extra/first/Perspective3D_riddles.hpp"
#include "extra/first/cube/TovaniGlimmerbox.hpp"
#include "extra/first/dots/PuzzleDrawingSquares.hpp"
#include "extra/first/matches/puzzleMatches.hpp"
#include "extra/first/memory/FlipCardsMemoryPuzzle.hpp"
#include "extra/first/memory/MemoryPuzzle.hpp"
#include "extra/first/rope/BallRopeJumpPuzzle.hpp"
#include "extra/first/track/SlidePuzzle.hpp"
#include "extra/first/vertex/KeyCodeExtraInPuzzle.hpp"
#include "extra/first/vertex/ShapeVertexMoveContainer.hpp"
#include "extra/first/vertex/VertexShapeMovePuzzleManager.hpp"
#include "platform/assets/Library.hpp"

namespace larkmoor {

// The compiler does not check a name against its type: renaming a class leaves its string as it
// was, and anything that asks for the old name goes on matching. No name is added twice, though
// one type may stand under two, as LevelsExtra does.
void addExtraChapterClasses(Library& library) {
    // The container and its frames. The menu adds nothing to the base.
    library.addClass<LevelContainerExtra>("LevelContainerExtra");
    library.addClass<LevelsExtra>("LevelsExtra");
    library.addClass<LevelsExtra>("MenuExtra");
    library.addClass<Level01Extra1>("Level01Extra1");
    library.addClass<Level02Extra1>("Level02Extra1");
    library.addClass<Level04Extra>("Level04Extra");
    library.addClass<KeyCodeExtra>("KeyCodeExtra");

    // The puzzles.
    library.addClass<puzzleMatches>("puzzleMatches");
    library.addClass<PuzzleDrawingSquares>("PuzzleDrawingSquares");
    library.addClass<MemoryPuzzle>("MemoryPuzzle");
    library.addClass<FlipCardsMemoryPuzzle>("FlipCardsMemoryPuzzle");
    library.addClass<Card_FlipCardPuzzle>("Card_FlipCardPuzzle");
    library.addClass<ShapeVertexMoveContainer>("ShapeVertexMoveContainer");
    // A separate type from KeyCodeExtra above, with a name that differs only in its ending, so the
    // two are easily confused when editing.
    library.addClass<KeyCodeExtraInPuzzle>("KeyCodeExtraInPuzzle");
    library.addClass<VertexShapeMovePuzzleManager>("VertexShapeMovePuzzleManager");

    // The mini-games.
    library.addClass<BallRopeJumpPuzzle>("BallRopeJumpPuzzle");
    library.addClass<Perspective3D_riddles>("Perspective3D_riddles");
    library.addClass<SlidePuzzle>("SlidePuzzle");
    library.addClass<TovaniGlimmerbox>("TovaniGlimmerbox");
}

} // namespace larkmoor
