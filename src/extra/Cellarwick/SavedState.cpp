/*
 * Tells, for each of the episode's four rooms, which clips a reached progress flag shows or hides,
 * so that a room can be put back as the player left it. The rules are plain data in one table per
 * room, and rulesOf() hands out the table for a room's name. Clip names must match those in the
 * room's art letter by letter.
 */
#include "extra/Cellarwick/SavedState.hpp"

#include "extra/Cellarwick/Flags.hpp"

namespace larkmoor::episodes::cellarwick {

namespace {

using namespace Flag;

// The order of the rules matters here. The vendor's entry hides GO2ROOM_Door, GO2ROOM_Finestra and
// GO2ROOM_Cage, the guard's exit shows all three again, and LEV01_RAMO_PRESO then hides
// GO2ROOM_Finestra once more. Moved above the guard's rule, the branch's rule would lose, and the
// way to the window would be open again.
const std::vector<Rule> CELL{
    {.flag = LEV01_INTRO_VISTA, .hides = {"CUSTOM_introComic"}},
    {.flag = LEV01_CATENE_SCIOLTE,
     .shows = {"cateneSciolte", "heroInPiedi"},
     .hides = {"USE_spilla", "PICK_spilla", "spilla", "heroIncatenato", "CUSTOM_aroundCell"}},
    {.flag = LEV01_PIETRA_LANCIATA,
     .shows = {"heroSedutoColpito", "CUSTOM_arrivaPortaVivande"},
     .hides = {"CUSTOM_pietre"}},
    {.flag = LEV01_VIVANDIERE_ENTRATO,
     .shows = {"CUSTOM_vivandiereTalk", "USE_CiotolaCibo", "heroConVivandiere"},
     .hides = {"CUSTOM_arrivaPortaVivande", "heroSedutoColpito", "GO2ROOM_Door", "GO2ROOM_Finestra",
               "GO2ROOM_Cage"}},
    {.flag = LEV01_CIOTOLA_CONSEGNATA, .shows = {"vivandiereHeroGuardiaIdle"}},
    {.flag = LEV01_GUARDIA_CALCIO_HERO_ESCE,
     .shows = {"soloVivandiereHeroIdle", "USE_anello", "GO2ROOM_Door", "GO2ROOM_Finestra",
               "GO2ROOM_Cage"},
     .hides = {"USE_CiotolaCibo"}},
    {.flag = LEV01_UCCELLO_SU_FINESTRA, .shows = {"uccelloSuFinestra"}},
    {.flag = LEV01_PANE_DATO_UCCELLO,
     .shows = {"uccelloSuSpalla", "CUSTOM_sopraPortaCloseUP"},
     .hides = {"uccelloSuFinestra"}},
    {.flag = LEV01_RAMO_PRESO, .hides = {"GO2ROOM_Finestra"}},
    {.flag = LEV01_SERPENTE_CACCIATO, .shows = {"CUSTOM_BarattoloVuotoPick"}},
    {.flag = LEV01_VIVANDIERE_ESCE,
     .hides = {"CUSTOM_vivandiereTalk", "soloVivandiereHeroIdle", "vivandiereHeroGuardiaIdle",
               "heroConVivandiere", "heroSedutoColpito", "USE_anello"}},
    {.flag = LEV01_BARATTOLOVUOTO_PRESO, .hides = {"CUSTOM_BarattoloVuotoPick"}},
    {.flag = LEV01_CORDICELLA_PRESA, .hides = {"CUSTOM_sopraPortaCloseUP"}},
    {.flag = LEV01_VELENO_PRESO, .hides = {"CUSTOM_lookAtTheCorner"}},
};

// These rules only hide, and no clip stands in two of them, so their order has no effect.
const std::vector<Rule> CAGE{
    {.flag = LEV01_DENTE_TROVATO,
     .hides = {"CUSTOM_scheletroCloseUP", "CUSTOM_gabbiaTotale", "CUSTOM_scheletroObjManip"}},
    {.flag = LEV01_SERPENTE_CACCIATO, .hides = {"PICK_femore", "femore"}},
    {.flag = LEV01_SPECCHIETTO_PRESO, .hides = {"CUSTOM_guardaDentroGabbia"}},
};

// No rule here hides an earlier view again. In the room's pile of movies the three views lie in
// the same order, the later above the earlier. The key's rule places its hotspot inside
// doorGuardiaTerra, the view that the arrow's rule shows.
const std::vector<Rule> DOOR{
    {.flag = LEV01_PIETRA_LANCIATA, .shows = {"doorNoHero"}, .hides = {"USE_pietra"}},
    {.flag = LEV01_PANE_DATO_UCCELLO, .shows = {"doorUccelloSpalla"}},
    {.flag = LEV01_FRECCIA_SCOCCATA, .shows = {"doorGuardiaTerra"}},
    {.flag = LEV01_CHIAVE_PRESA, .hides = {"USE_specchietto"}, .inside = "doorGuardiaTerra"},
    {.flag = LEV01_FINE_EPISODIO, .shows = {"_endOfEpisode"}},
};

// The branch's rule reaches into uccelloPaneManoHero, which the rule before it shows.
const std::vector<Rule> WINDOW{
    {.flag = LEV01_PANE_DATO_UCCELLO, .shows = {"uccelloPaneManoHero"}},
    {.flag = LEV01_RAMO_PRESO, .hides = {"CUSTOM_guardaRami"}, .inside = "uccelloPaneManoHero"},
};

} // namespace

// A name that is none of the first three gets the window's rules, so a misspelt room raises no
// error. The result refers to a constant table of this file, and the caller need not copy it.
const std::vector<Rule>& rulesOf(std::string_view room) {
    return room == Room::Totale ? CELL
           : room == Room::Cage ? CAGE
           : room == Room::Door ? DOOR
                                : WINDOW;
}

} // namespace larkmoor::episodes::cellarwick
