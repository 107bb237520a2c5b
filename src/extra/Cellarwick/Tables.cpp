/*
 * Puts together the tables that describe the episode to the engine: its art files, its dialogs and
 * its item recipes. tables() is the one way in; it calls assets() and dialogs(), which build their
 * tables afresh and share no state. Most art paths are spelled by layersOf() and addFlipBooks()
 * from a room and a short name, so a file that breaks the naming pattern has to be entered by
 * hand.
 */
#include "extra/Cellarwick/Tables.hpp"

#include "extra/Cellarwick/Items.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace larkmoor::episodes::cellarwick {

namespace {

using Names = std::initializer_list<std::string_view>;

/// A room is a pile of movies, the first at the bottom.
std::vector<std::string> layersOf(std::string_view room, Names layers) {
    // The order of the names is kept, since it decides which movie covers which.
    std::vector<std::string> files;
    for (const std::string_view layer : layers) {
        // The room goes in twice, as folder and as part of the file's name: "Cage" and "FEMORE"
        // give levels/01/Cage/Larkmoor3-lev01_Cage_FEMORE.
        files.push_back(fmt::format("levels/01/{0}/Larkmoor3-lev01_{0}_{1}", room, layer));
    }
    return files;
}

/// A flip-book's file is called after its key, in capitals.
void addFlipBooks(AssetTable& table, std::string_view room, Names keys) {
    for (const std::string_view key : keys) {
        // A copy, for two reasons: it gives the transform a string of the right length to write
        // into, and the key itself keeps its mixed case for the table.
        std::string capitals(key);
        // Fit for ASCII keys, as all those below are: toupper() is undefined for the negative
        // values that other characters may have as a char.
        std::ranges::transform(key, capitals.begin(), [](char c) { return char(std::toupper(c)); });
        // In the room "Cage", the key "snakeScappa" gives
        // levels/01/Cage/Anim/Larkmoor3-lev01_Cage_ANIM_SNAKESCAPPA. A key that is already in the
        // table has its files replaced, so flip-books must not share a name with each other or
        // with a room.
        table[key] = {
            fmt::format("levels/01/{0}/Anim/Larkmoor3-lev01_{0}_ANIM_{1}", room, capitals)};
    }
}

AssetTable assets() {
    // Three rooms are entered under the very names that Room gives them, while the whole cell has
    // its own key, LK3_TOTALE. Within a room the order of the layers is the order of the pile: BG
    // comes first, or it would cover the rest.
    AssetTable table{
        {AssetKey::LK3_HELP, {"Help_Cellarwick"}},
        {AssetKey::LK3_GUI, {"levels/Larkmoor3_GUI"}},
        {AssetKey::LK3_INTRO, {"levels/01/Totale/Larkmoor3_INTROVIDEO"}},
        {AssetKey::LK3_COMIC, {"levels/01/Totale/Larkmoor3_COMIC"}},
        {AssetKey::SKULL, layersOf("Cage", {"TESCHIODENTERINGINTERACTION"})},
        {AssetKey::LK3_TOTALE,
         layersOf("Totale",
                  {"BG", "HEROINCATENATO", "SPILLA", "SPILLAGLOW", "HEROINPIEDI", "UCCELLOSUSPALLA",
                   "UCCELLOSUFINESTRA", "CATENESCIOLTE", "HEROSEDUTOCOLPITO", "HEROCONVIVANDIERE",
                   "VIVANDIEREHEROGUARDIAIDLE", "SOLOVIVANDIEREHEROIDLE", "HITTEST",
                   "CORNERCLOSEUP", "SOPRAPORTACLOSEUP"})},
        {"Finestra",
         layersOf("Finestra", {"BG", "UCCELLOSUSBARRE", "UCCELLOPANEMANOHERO", "RAMOTRASBARRE",
                               "RAMO", "PICK_RAMO", "GO2ROOM_TOTALE"})},
        {"Door", layersOf("Door", {"DOORBG", "DOORNOHERO", "DOORUCCELLOSPALLA", "DOORGUARDIATERRA",
                                   "HITTEST", "ENDEPISODE"})},
        {"Cage", layersOf("Cage", {"BG", "FEMORE", "ARROW_OUT", "HITTEST", "SERPENTEMINACCIA",
                                   "CAGENOSERPENTE", "SPECCHIETTO", "PICK_SPECCHIETTO"})},
    };
    // This name has no room in it, so layersOf() cannot spell it: it would give
    // Larkmoor3-lev01_Totale_FingerPrint. Added last, the movie lies on top of the room's other
    // layers.
    table[AssetKey::LK3_TOTALE].emplace_back("levels/01/Totale/Larkmoor3-lev01_FingerPrint");

    // The room named in each call picks the folder of the files, but the keys of all four calls
    // land in one table.
    addFlipBooks(table, "Totale",
                 {"serpenteCornerSoffia", "vivandiereEsce", "entraPortaVivande", "vivandiereDaCibo",
                  "guardiaCalciaHero", "heroPrendePietra"});
    addFlipBooks(table, "Door",
                 {"lanciaPietra", "heroScagliaFreccia", "riflessoSpecchioChiave", "sbirciaPorta"});
    addFlipBooks(table, "Finestra", {"volaSuManoPane", "finestraCloseUp", "uccelloVolaVIa"});
    addFlipBooks(table, "Cage", {"snakeMinaccioso", "snakeScappa"});
    return table;
}

/// "Vivandiere" is the food vendor.
DialogTable dialogs() {
    // Each dialog lists its pages in order, each with a name and a number. The numbers run from 0
    // to 32 through the whole table, each used once, so a dialog of several pages takes
    // neighbours: barattoloVuotoPreso-Level01 has 26, 27 and 28. The last three dialogs are named
    // after the results of the three recipes in tables().
    return {
        {"Spilla-Level01", {{"HeroCatene_left", 0}}},
        {"lookAroundLocked-Level01", {{"HeroCatene_left", 1}}},
        {"lookAroundLocked02-Level01", {{"HeroCatene_left", 2}}},
        {"heroLiberaCatene-Level01", {{"heroLiberaCatene_left", 3}}},
        {"sbirciaPortaHero-Level01", {{"heroIdle_left", 4}}},
        {"guardaGabbia-Level01", {{"heroIdle_left", 5}}},
        {"scheletroCloseUP-Level01", {{"heroIdle_left", 6}}},
        {"interagisceTeschio-Level01", {{"heroIdle_left", 7}}},
        {"denteTrovato-Level01", {{"heroIdle_left", 8}}},
        {"snakeInfo-Level01", {{"heroIdle_left", 9}}},
        {"guardBehindCornerLevel01", {{"heroIdle_left", 10}}},
        {"prendeCordicella-Level01", {{"heroIdle_left", 11}}},
        {"guardiaMinacciosa-Level01", {{"guardiaMinacciosa_right", 12}}},
        {"vivandiereIntro-Level01", {{"heroIdle_left", 13}, {"vivandiere_right", 14}}},
        {"vivandiereInteraction-Level01", {{"vivandiere_right", 15}}},
        {"vivandiereMakeAnOffer-Level01", {{"vivandiere_right", 16}}},
        {"vivandiereDaColtellino-Level01", {{"heroIdle_left", 17}}},
        {"vivandiereDaPane-Level01", {{"vivandiere_right", 18}}},
        {"guadiaCiotola-Level01", {{"guardiaMinacciosa_right", 19}, {"heroIdle_left", 20}}},
        {"guardiaEsceDallaCella-Level01", {{"heroIdle_left", 21}, {"vivandiere_right", 22}}},
        {"guardiaPrendeHeroCheCercaScappare-Level01", {{"guardiaMinacciosa_right", 23}}},
        {"heroPrendeSnake-Level01", {{"heroSnake_left", 24}}},
        {"heroPotreiUsareBarattoloVuoto-Level01", {{"heroIdle_left", 25}}},
        {"barattoloVuotoPreso-Level01",
         {{"heroBarattoloVuoto_left", 26},
          {"heroBarattoloStoffa_left", 27},
          {"heroChiudeBarattolo_left", 28}}},
        {"heroGuardaGuardiaUccelloSpalla-Level01", {{"heroIdle_left", 29}}},
        {"INVENTORY_astaarcofreccia-MergeIcons", {{"heroIdle_left", 30}}},
        {"INVENTORY_arco-MergeIcons", {{"heroIdle_left", 31}}},
        {"INVENTORY_arcofrecciaavvelenata-MergeIcons", {{"heroIdle_left", 32}}},
    };
}

} // namespace

// The interface and help keys must be among those that assets() enters. In a recipe the first two
// items make the third, and the three form a chain: coltellino and ramo make astaarcofreccia,
// which with cordicella makes arco, which with barattoloconveleno makes arcofrecciaavvelenata. The
// fields must stay in the order in which EpisodeTables declares them, as C++ demands of designated
// initializers.
EpisodeTables tables() {
    return {
        .name = "Cellarwick",
        .textTable = "cellarwick",
        .assets = assets(),
        .interfaceKey = AssetKey::LK3_GUI,
        .helpKey = AssetKey::LK3_HELP,
        .dialogs = dialogs(),
        .recipes =
            {
                {Item::coltellino, Item::ramo, Item::astaarcofreccia},
                {Item::astaarcofreccia, Item::cordicella, Item::arco},
                {Item::arco, Item::barattoloconveleno, Item::arcofrecciaavvelenata},
            },
        .reportsToLauncher = true,
    };
}

} // namespace larkmoor::episodes::cellarwick
