#include "platform/services/Store.hpp"
#include "support/Support.hpp"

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

struct BadFiles : GameTest {
    fs::path fileOf(const std::string& store) const { return Store::fileFor(data.path(), store); }

    void startOn(const BadStore& store) {
        for (const auto& entry : fs::directory_iterator(data.path())) {
            fs::remove(entry);
        }
        replaceFile(fileOf("Larkmoor_Avanzamenti"), R"({"LEV01_GUARDIA_CHIAMATA": true})");
        replaceFile(fileOf(store.name), store.contents);
        if (!store.goodCopy.empty()) {
            replaceFile(fileOf(store.name).string() + ".good", store.goodCopy);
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
    };
    for (const BadStore& store : stores) {
        SCOPED_TRACE(store.contents);
        startOn(store);
        EXPECT_THAT(logOf([&] { play(store.play); }), HasSubstr(store.named));
        const fs::path aside = fileOf(store.name).string() + ".damaged-1";
        EXPECT_EQ(fs::exists(aside), !store.keptAside.empty());
        if (fs::exists(aside)) {
            EXPECT_THAT(readFile(aside), HasSubstr(store.keptAside));
        }
    }
}

} // namespace
} // namespace larkmoor
