#pragma once

namespace larkmoor {

class Library;

/// The extra chapters: their container, rooms, puzzles and mini-games.
void addExtraChapterClasses(Library& library);

} // namespace larkmoor
