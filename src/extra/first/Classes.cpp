#include "extra/first/Classes.hpp"

#include "extra/first/KeyCodeExtra.hpp"
#include "extra/first/LevelContainerExtra.hpp"
#include "platform/assets/Library.hpp"

namespace larkmoor {

void addExtraChapterClasses(Library& library) {
    library.addClass<KeyCodeExtra>("KeyCodeExtra");
    library.addClass<LevelContainerExtra>("LevelContainerExtra");
}

} // namespace larkmoor
