#include "platform/services/Store.hpp"
#include "support/Support.hpp"

#include <nlohmann/json.hpp>

namespace larkmoor {
namespace {

namespace fs = std::filesystem;

/// Taps from the games menu into each story, on a save that has passed the cell's guard.
constexpr std::string_view INTO_THE_ADVENTURE =
    "dismiss _clickArea progressWindow/_close\n wait 1.5\n tap _lkMenuBtn\n tap _originalBTN\n";
constexpr std::string_view INTO_THE_CHAPTERS = "dismiss _clickArea progressWindow/_close\n"
                                               "wait 1.5\n tap _lkMenuBtn\n tap _reloadedBTN\n"
                                               "tap startGame\n";
constexpr std::string_view INTO_CELLARWICK = "dismiss DIALOG_clickArea\n wait 1.5\n"
                                             "tap _arrowSelectGameRIGHT\n wait 0.5\n"
                                             "tap _cwkMenuBtn\n tap _playCellarwick\n";
constexpr std::string_view BACK_FROM_A_STORY =
    "tap gearIcon\n wait 0.7\n tap _mainMenu\n tap _homeBTN\n await _arrowSelectGameLEFT\n";
/// The home button holds the help icon, beside the point that it takes taps on.
constexpr std::string_view BACK_FROM_AN_EPISODE = "tap 28 30\n await _arrowSelectGameLEFT\n";
/// The first step that takes an item makes a report, which doubles the score.
constexpr std::string_view TAKE_THE_TOWEL = "tap asciugamano_barra_pick\n wait 2\n";

struct BadStore {
    std::string name; ///< the store
    std::string contents;
    /// What the log must name.
    std::string named;
    /// Taps that reach its reader, and claims that must hold then.
    std::string play;
    /// The last good copy beside it, if any.
    std::string goodCopy{};
    /// What the file kept aside holds, if there is one: a file that could not be read is kept
    /// whole, one with values of another kind as it was before the first of them was replaced.
    std::string keptAside{};
};

using Damage = void (ScratchAssets::*)(const std::string&) const;

struct BadAsset {
    std::string file;
    Damage damage;
    /// The main store, on which taps reach the file.
    std::string progress;
    std::string play;
    /// Claims after the taps, on the damaged file and on the whole one.
    std::string damaged;
    std::string whole;
};

struct BadFiles : GameTest {
    fs::path fileOf(const std::string& store) const { return Store::fileFor(data.path(), store); }

    /// Every key of every store.
    std::map<std::string, nlohmann::json> saves() const {
        std::map<std::string, nlohmann::json> all;
        for (const auto& entry : fs::directory_iterator(data.path())) {
            if (entry.path().extension() == ".json") {
                const auto store = nlohmann::json::parse(readFile(entry));
                for (const auto& [key, value] : store.items()) {
                    all[entry.path().stem().string() + ' ' + key] = value;
                }
            }
        }
        return all;
    }

    /// Starts the game again on a store beside a main store that has passed the cell's guard.
    void startOn(const std::string& name, const std::string& contents,
                 const std::string& goodCopy = {}) {
        for (const auto& entry : fs::directory_iterator(data.path())) {
            fs::remove(entry);
        }
        replaceFile(fileOf("Larkmoor_Avanzamenti"), R"({"LEV01_GUARDIA_CHIAMATA": true})");
        replaceFile(fileOf(name), contents);
        if (!goodCopy.empty()) {
            replaceFile(fileOf(name).string() + ".good", goodCopy);
        }
        game.restart();
    }
};

TEST_F(BadFiles, AStoreIsNamedInTheLogAndPlayGoesOnAndWhatItHeldIsKept) {
    const std::string adventure = std::string(INTO_THE_ADVENTURE) + std::string(TAKE_THE_TOWEL);
    const std::string cellarwick(INTO_CELLARWICK);
    const std::string back(BACK_FROM_A_STORY);
    const std::string home(BACK_FROM_AN_EPISODE);
    const std::string main = "Larkmoor_Avanzamenti";
    const std::string guard = R"({"LEV01_GUARDIA_CHIAMATA": true, )";
    const auto saved = [](const std::string& claim) { return "expect saved " + claim + "\n"; };
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::vector<BadStore> stores{
        // The area on show is saved but never read: every run of the adventure starts in the cell.
        {main,
         guard + R"("ACTIVE_ICONS": "tazza", "CURRENT_LEVEL": "Level99"})",
         "ACTIVE_ICONS",
         adventure + saved(R"(Larkmoor_Avanzamenti ACTIVE_ICONS ["asciugamano"])") + back,
         {},
         R"("ACTIVE_ICONS": "tazza")"},
        {main,
         guard + R"("ACTIVE_ICONS": ["tazza", 5, "teapot"], "FUTURE": {"a": [1]}})",
         "teapot",
         adventure + saved(R"(Larkmoor_Avanzamenti ACTIVE_ICONS ["tazza", "asciugamano"])") +
             saved(R"(Larkmoor_Avanzamenti FUTURE {"a": [1]})") + back,
         {},
         R"("teapot")"},
        {main,
         guard + R"("PLAYER_SCORE": "25600"})",
         "PLAYER_SCORE",
         adventure + saved("Larkmoor_Avanzamenti PLAYER_SCORE 50") + back,
         {},
         R"("PLAYER_SCORE": "25600")"},
        {main,
         guard + R"("PLAYER_SCORE": 99999999999})",
         "PLAYER_SCORE",
         adventure + saved("Larkmoor_Avanzamenti PLAYER_SCORE 50") + back,
         {},
         R"("PLAYER_SCORE": 99999999999)"},
        // Doubling a score below 1 would never give more.
        {main, guard + R"("PLAYER_SCORE": -100})", "PLAYER_SCORE is -100",
         adventure + saved("Larkmoor_Avanzamenti PLAYER_SCORE 50") + back},
        {main, guard + R"("LK_LEVEL_ACHIEVED": 7})", "LK_LEVEL_ACHIEVED",
         "wait 1.5\n expect hidden _levelAchieved"},
        {main, guard + R"("LK_LEVEL_ACHIEVED": "Nobody_Special"})", "Nobody_Special",
         "wait 1.5\n expect shown _levelAchieved"},
        {main,
         guard + R"("ACTIVE_ICONS_EXTRA": {"chiave": true}})",
         "ACTIVE_ICONS_EXTRA",
         std::string(INTO_THE_CHAPTERS) + back,
         {},
         R"("chiave": true)"},
        // A flag counts whatever its value, as old saves rely on.
        {"Cellarwick_Avanzamenti",
         R"({"LEV01_INTRO_VISTA": 1, "ACTIVE_ICONS": "INVENTORY_spilla"})",
         "ACTIVE_ICONS",
         cellarwick + "tap PICK_spilla\n wait 1.5\n tap INVENTORY_spilla\n tap USE_spilla\n" +
             saved("Cellarwick_Avanzamenti LEV01_CATENE_SCIOLTE") + home,
         {},
         R"("ACTIVE_ICONS": "INVENTORY_spilla")"},
        {"Cellarwick_Avanzamenti",
         R"({"LEV01_INTRO_VISTA": true, "ACTIVE_ICONS": ["INVENTORY_spilla", "INVENTORY_teapot"]})",
         "INVENTORY_teapot", cellarwick + "tap INVENTORY_spilla\n" + home},
        // A store that cannot be read is set aside, and play goes on from its last good copy or
        // from the start.
        {main, R"({"LEV01_GUARDIA_CHIAMATA": true, "ACTIVE_IC)", "Larkmoor_Avanzamenti.json",
         std::string(INTO_THE_ADVENTURE) + "tap caselle/tazza\n" + back,
         R"({"LEV01_GUARDIA_CHIAMATA": true, "LEV01_TAZZA_TROVATA": true, "ACTIVE_ICONS": ["tazza"]})",
         R"({"LEV01_GUARDIA_CHIAMATA": true, "ACTIVE_IC)"},
        {"Cellarwick_Avanzamenti",
         "\xff\xfe garbled",
         "Cellarwick_Avanzamenti.json",
         cellarwick + "wait 15\n" + saved("Cellarwick_Avanzamenti LEV01_INTRO_VISTA") + home,
         {},
         "\xff\xfe garbled"},
        // A value of another kind that the last good copy holds whole is taken from there.
        {main, guard + R"("ACTIVE_ICONS": 5, "LEV01_TAZZA_TROVATA": true})",
         "Larkmoor_Avanzamenti.json.good holds",
         adventure + saved(R"(Larkmoor_Avanzamenti ACTIVE_ICONS ["tazza", "asciugamano"])") + back,
         guard + R"("ACTIVE_ICONS": ["tazza"], "LEV01_TAZZA_TROVATA": true})",
         R"("ACTIVE_ICONS": 5)"},
        {"Cellarwick_Avanzamenti", R"({"LEV01_INTRO_VISTA": true, "ACTIVE_ICONS": [1, 2]})",
         "Cellarwick_Avanzamenti.json.good holds",
         cellarwick + "tap INVENTORY_spilla\n tap USE_spilla\n" +
             saved("Cellarwick_Avanzamenti LEV01_CATENE_SCIOLTE") + home,
         R"({"LEV01_INTRO_VISTA": true, "ACTIVE_ICONS": ["INVENTORY_spilla"]})",
         R"("ACTIVE_ICONS": [1, 2])"},
        // One nested far deeper than any that the game writes is damaged: it cannot be printed.
        {main, guard + R"("FUTURE": )" + deep + "}", "Larkmoor_Avanzamenti.json: nested",
         adventure + saved(R"(Larkmoor_Avanzamenti ACTIVE_ICONS ["tazza", "asciugamano"])") + back,
         guard + R"("ACTIVE_ICONS": ["tazza"], "LEV01_TAZZA_TROVATA": true})",
         guard + R"("FUTURE": [[[[)"},
    };
    for (const BadStore& store : stores) {
        SCOPED_TRACE(store.contents.substr(0, 100));
        startOn(store.name, store.contents, store.goodCopy);
        EXPECT_THAT(logOf([&] { play(store.play); }), HasSubstr(store.named));
        const fs::path aside = fileOf(store.name).string() + ".damaged-1";
        EXPECT_EQ(fs::exists(aside), !store.keptAside.empty());
        if (fs::exists(aside)) {
            EXPECT_THAT(readFile(aside), HasSubstr(store.keptAside));
        }
        const fs::path file = fileOf(store.name);
        EXPECT_LT(fs::exists(file) ? fs::file_size(file) : 0, 4096);
    }
}

TEST_F(BadFiles, AnAssetThatCannotBeReadIsNamedInTheLogAndTheSaveStaysAsItWas) {
    const std::string adventure(INTO_THE_ADVENTURE);
    const std::string menu = "await _arrowSelectGameLEFT";
    const std::string cell =
        R"({"ACTIVE_ICONS": ["cassetta", "cartaigienica", "asciugamano", "poster", "smartphone"],
            "LEV01_ASCIUGAMANO_TROVATO": true, "LEV01_BARRA_TROVATA": true,
            "LEV01_CARTA_IGIENICA_TROVATA": true, "LEV01_CASSETTA_TROVATA": true,
            "LEV01_GUARDIA_CHIAMATA": true, "LEV01_GUARDIA_COLPITA": true,
            "LEV01_SMARTPHONE_TROVATO": true, "LEV01_TAZZA_TROVATA": true})";
    // The extra chapters' second room, with its locker open.
    const std::string landing = R"({
         "LEV01EXTRA01_ALLUMINIO_PRESO": true, "LEV01EXTRA01_BASTONE_PRESO": true,
         "LEV01EXTRA01_BATTERIE_PRESE": true, "LEV01EXTRA01_CAFFEBUSTA_PRESA": true,
         "LEV01EXTRA01_CASSETTO_APERTO": true, "LEV01EXTRA01_CELLA_BLOCCATA": true,
         "LEV01EXTRA01_CHIAVI_PRESE": true, "LEV01EXTRA01_DOORTOOL_PRESO": true,
         "LEV01EXTRA01_INTRO_DIALOG": true, "LEV01EXTRA01_MANHOLE_OPEN": true,
         "LEV01EXTRA01_MATCHESPUZZLE_COMPLETED": true, "LEV01EXTRA01_MOKAAPERTA_PRESA": true,
         "LEV01EXTRA01_MOKAHOT_PRESA": true, "LEV01EXTRA01_MOKA_FORNELLO": true,
         "LEV01EXTRA01_NEWSPAPER_BRUTO": true, "LEV01EXTRA01_NEWSPAPER_PRESO": true,
         "LEV01EXTRA01_RADIO_SPOSTATA": true, "LEV01EXTRA01_SLIDEPUZZLE_SOLVED": true,
         "LEV01EXTRA01_SPAZZOLINO_PRESO": true, "LEV01EXTRA01_STURALAVANDINI_USATO": true,
         "LEV01EXTRA01_TAZZACAFFE_DATA": true, "LEV01EXTRA01_TAZZINA_PRESA": true,
         "LEV01EXTRA01_VENTOSA_PRESA": true, "LEV02EXTRA01_ARMADIETTO_APERTO": true,
         "LEV01_GUARDIA_CHIAMATA": true})";
    const std::string options = "tap gearIcon\n wait 0.7\n";
    const std::vector<BadAsset> assetFiles{
        // A room of the adventure, and a sheet that the adventure brings along.
        {"Level02_frame01.movie", &ScratchAssets::garble, cell, adventure + "tap Level02_ArrowOut",
         menu, "await Level02_code"},
        {"library/scenes/corridor.movie", &ScratchAssets::remove, cell, "wait 1.5\n tap _lkMenuBtn",
         menu, "tap _originalBTN\n tap Level02_ArrowOut\n await Level02_code"},
        {"Help.movie", &ScratchAssets::cutOff, cell, adventure + options + "tap _infoIcon", menu,
         "await _closeHelp"},
        {"CrossPromo.movie", &ScratchAssets::remove, cell, adventure + options + "tap _moreGames",
         menu, "await close_CrossProm"},
        // A sound or a portrait that cannot be played or shown is left out.
        {"sounds/PickSound.mp3", &ScratchAssets::garble, R"({"LEV01_GUARDIA_CHIAMATA": true})",
         adventure + "tap asciugamano_barra_pick\n wait 1",
         "expect saved Larkmoor_Avanzamenti LEV01_ASCIUGAMANO_TROVATO", "expect heard PickSound"},
        {"dialogs/introPrisoner_right.png", &ScratchAssets::cutOff, "{}",
         "wait 1.5\n tap _lkMenuBtn\n dialog", "await poster_pick", "await poster_pick"},
        // The puzzle without its picture sheet can still be closed, and skipped in time.
        {"gameGUI.png", &ScratchAssets::cutOff, landing,
         std::string(INTO_THE_CHAPTERS) + "tap Sbarre_arrow\n tap Level02_ArrowOut\n"
                                          "tap Level02_computing\n wait 1",
         "expect not shown _cubePuzzle/pauseButton\n tap _Close\n await Level02_computing",
         "expect shown _cubePuzzle/pauseButton"},
        {"Cellarwick/levels/Larkmoor3_GUI.movie", &ScratchAssets::garble,
         R"({"LEV01_GUARDIA_CHIAMATA": true})", std::string(INTO_CELLARWICK), menu,
         "await helpIcon"},
    };
    for (const BadAsset& asset : assetFiles) {
        SCOPED_TRACE(asset.file);
        const std::string whole = readFile(assets / asset.file);
        startOn("Larkmoor_Avanzamenti", asset.progress);
        const auto saved = saves();
        (assets.*asset.damage)(asset.file);
        EXPECT_THAT(logOf([&] { play(asset.play + "\n" + asset.damaged); }), HasSubstr(asset.file));
        for (const auto& [key, value] : saved) {
            EXPECT_EQ(saves()[key], value) << key;
        }

        replaceFile(assets / asset.file, whole);
        game.restart();
        EXPECT_THAT(logOf([&] { play(asset.play + "\n" + asset.whole); }),
                    Not(HasSubstr(asset.file)));
    }
}

} // namespace
} // namespace larkmoor
