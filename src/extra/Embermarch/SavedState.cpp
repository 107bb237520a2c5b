#include "extra/Embermarch/SavedState.hpp"

#include "extra/Embermarch/Flags.hpp"
#include "extra/Embermarch/Level01.hpp"

namespace larkmoor::episodes::embermarch {

namespace {

using namespace Flag;

/// The strength tester and the box stand in the close-up behind the tent.
constexpr std::string_view TESTER = "dietroTendaDettaglio";
constexpr std::string_view FROM_THE_TENT = "dietroTendaEnv";

const std::vector<Rule> TENT{
    {.flag = LEV01_CARTOMANTE_INTRO,
     .shows = {"GO2ROOM_CampFire", "heroIdleTent"},
     .hides = {"heroArrivaCampoTenda"}},
    {.flag = LEV01_BATACCHIO_USATO,
     .shows = {"batacchioSuGioco"},
     .hides = {"CUSTOM_ringTheBellGame", "USE_batacchio"},
     .inside = TESTER,
     .unless = LEV01_BELLGAMEPUZZLE_SOLVED},
    {.flag = LEV01_CAMPANELLA_USATA,
     .shows = {"campanellaSuGioco"},
     .hides = {"CUSTOM_ringTheBellGame", "USE_campanella"},
     .inside = TESTER,
     .unless = LEV01_BELLGAMEPUZZLE_SOLVED},
    {.flag = LEV01_MARTELLO_USATO,
     .shows = {"hitTheBellGame"},
     .hides = {"CUSTOM_ringTheBellGame", "USE_martello"},
     .inside = TESTER,
     .unless = LEV01_BELLGAMEPUZZLE_SOLVED},
    {.flag = LEV01_BELLGAMEPUZZLE_SOLVED,
     .shows = {"batacchioSuGioco", "campanellaSuGioco"},
     .hides = {"CUSTOM_ringTheBellGame", "USE_batacchio", "USE_campanella"},
     .inside = TESTER},
    // The tester, as it is seen from beside the tent.
    {.flag = LEV01_BATACCHIO_USATO, .shows = {"batacchioSuGioco"}, .inside = FROM_THE_TENT},
    {.flag = LEV01_CAMPANELLA_USATA, .shows = {"campanellaSuGioco"}, .inside = FROM_THE_TENT},
    {.flag = LEV01_CASSETTA_APERTA,
     .shows = {"cassettaAperta"},
     .hides = {"USE_cassettachiave"},
     .inside = TESTER},
};

const std::vector<Rule> CAMP_FIRE{
    {.flag = LEV01_CAMPFIRE_INTRO,
     .shows = {"heroIdleCampFIre"},
     .hides = {"heroArrivaCampoTenda"}},
    {.flag = LEV01_ACCATTONE_INTRO, .hides = {"CUSTOM_accattoneIntro"}},
    {.flag = LEV01_MAPPA_USATA, .shows = {"GO2ROOM_inTheWoods"}},
    {.flag = LEV01_COPERTA_USATA, .hides = {"USE_copertaAccattone"}},
    // He keeps the blanket round his shoulders.
    {.flag = LEV01_COPERTA_USATA, .shows = {"coperta"}, .inside = "accattoneIdle"},
};

const std::vector<Rule> WOODS{
    // The wheel on the stone burns from the clearing as it does close up.
    {.flag = LEV01_PUZZLERUNE_SOLVED, .shows = {"CUSTOM_woodLabirinthgoToLab01", "runeAccese"}},
};

} // namespace

const std::vector<Rule>& rulesOf(std::string_view room) {
    return room == Room::Tend ? TENT : room == Room::CampFire ? CAMP_FIRE : WOODS;
}

} // namespace larkmoor::episodes::embermarch
