/*
 * Finds a message number by walking a fixed table from the top and taking the first row whose name
 * matches and whose step is still open.
 */
#include "adventure/Remarks.hpp"

#include "adventure/Achievements.hpp"

#include <algorithm>

namespace larkmoor {

namespace {

struct Remark {
    std::string_view name;
    int message;
    /// Once this step is done, the remark gives way to the next of the same name.
    std::optional<ProgressFlag> until{};
};

// Rows of one name are tried in order, so a row without a step must come last among them. For
// "camera" the answer is 12 until LEV02_CABLE_RIDDLDE_COMPLETATO is set, then 14 until
// LEV02_COMP_RIDDLE_RISOLTO is set, and 13 from then on.
constexpr Remark REMARKS[]{
    {"tazza", 0},
    {"asciugamano", 1},
    {"barra", 2},
    {"cartaigienica", 3},
    {"poster", 4},
    {"cassetta", 5},
    {"tazza_use", 6, Flag::LEV01_SMARTPHONE_TROVATO},
    {"tazza_use", 7},
    {"mirror", 8},
    {"toilette", 9},
    {"Letto_move", 10},
    {"smartphone", 11},
    {"camera", 12, Flag::LEV02_CABLE_RIDDLDE_COMPLETATO},
    {"camera", 14, Flag::LEV02_COMP_RIDDLE_RISOLTO},
    {"camera", 13},
    {"prisoner", 15},
    {"leva", 16},
    {"leva_use", 17},
    {"bombola", 18},
    {"barraLev02", 19},
    {"cartaLev02", 20},
    {"lavandino", 21},
    {"letto", 22},
    {"cacciavite_use", 23},
    {"SmartTape_use", 24},
    {"barili", 25},
    {"scala_move", 26},
    {"saldatore", 27},
    {"portaLev03", 28},
    {"BatterRadio_use", 29, Flag::LEV04_RADIO_USATA},
    {"BatterRadio_use", 30},
    {"cellaLev04", 31, Flag::LEV04_CELLA_APERTA},
    {"lettoLev04", 32},
    {"bagnoLev04", 33},
    {"lavandinoLev04", 34},
    {"cestinoLev04", 35},
    {"cassetti", 36},
    {"cacciavite", 37},
    {"PaperLev05", 38},
    {"cella05", 39},
    {"batterie", 40},
    {"solved", 41},
};

} // namespace

std::optional<int> remarkOn(std::string_view name) {
    const auto* remark = std::ranges::find_if(REMARKS, [&](const Remark& it) {
        return it.name == name && !(it.until && Achievements::has(*it.until));
    });
    // A name can run out of rows: "cellaLev04" has just one, so it gives no remark once its flag
    // is set.
    return remark != std::end(REMARKS) ? std::optional(remark->message) : std::nullopt;
}

} // namespace larkmoor
