#include "extra/first/Classes.hpp"

#include "extra/first/KeyCodeExtra.hpp"
#include "extra/first/LevelContainerExtra.hpp"
#include "extra/first/cube/TovaniGlimmerbox.hpp"
#include "extra/first/rope/BallRopeJumpPuzzle.hpp"
#include "extra/first/track/SlidePuzzle.hpp"
#include "platform/assets/Library.hpp"

namespace larkmoor {

void addExtraChapterClasses(Library& library) {
    library.addClass<BallRopeJumpPuzzle>("BallRopeJumpPuzzle");
    library.addClass<SlidePuzzle>("SlidePuzzle");
    library.addClass<TovaniGlimmerbox>("TovaniGlimmerbox");
    library.addClass<KeyCodeExtra>("KeyCodeExtra");
    library.addClass<LevelContainerExtra>("LevelContainerExtra");
}

} // namespace larkmoor
