/*
 * Gives the library an entry for each riddle class here, under a string that spells the class's
 * name. The string stands apart from the type, so renaming a class in C++ does not change its name
 * in the library.
 */
#include "riddles/Classes.hpp"

#include "platform/assets/Library.hpp"
#include "riddles/cable/CableRiddle.hpp"
#include "riddles/computer/ComputerRiddles.hpp"
#include "riddles/computer/HexagonRiddle.hpp"
#include "riddles/computer/SpheresRiddle.hpp"
#include "riddles/cubes/CubeRiddle.hpp"
#include "riddles/maze/MazeRiddle.hpp"

namespace larkmoor {

void addRiddleClasses(Library& library) {
    library.addClass<CableRiddle>("CableRiddle");
    library.addClass<CableRiddle2>("CableRiddle2");
    library.addClass<ComputerRiddles>("ComputerRiddles");
    library.addClass<CubeRiddle>("CubeRiddle");
    library.addClass<HexagonRiddle>("HexagonRiddle");
    library.addClass<MazeRiddle>("MazeRiddle");
    library.addClass<SpheresRiddle>("SpheresRiddle");
}

} // namespace larkmoor
