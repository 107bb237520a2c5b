/*
 * Plays the episode Embermarch through the game's own buttons and checks what shows, what is heard
 * and what is saved. Most tests write a save holding just the story flags they need, restart on
 * it, walk in from the games menu and go on from the tent. A test of the texts goes through the
 * dialog table directly instead of playing the scenes. The last fixture plays two episodes in
 * turns within one run, and compares views and stores before and after a trip through the menu.
 */
#include "CellarwickGame.hpp"
#include "episodes/Main.hpp"
#include "extra/Embermarch/Tables.hpp"
#include "platform/core/Files.hpp"
#include "platform/display/TextField.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <set>

namespace larkmoor {
namespace {

// The store's name without its extension. The scripts below spell it out again inside their raw
// strings, so a change here has to be made there too.
constexpr auto STORE = "Embermarch_Avanzamenti";

/// The game of a player who knows the games menu, and is about to open Embermarch.
class EmbermarchGame : public GameTest {
protected:
    EmbermarchGame() { restartWith(R"({"PLAYER_SCORE": 50})"); }

    /// Opens it from the games menu of a game that has just started.
    void open() { walk("embermarch-start"); }

    /// Starts the game again on this save of the episode, past its film, and opens it.
    void openWith(const std::string& members) {
        // Replaces the whole store, so a flag that is not named in `members` is not set. `members`
        // goes straight after a comma and before the closing brace: it must hold at least one JSON
        // member and no trailing comma.
        replaceFile(data / (std::string(STORE) + ".json"),
                    R"({"LEV01_INTRO_VISTA": true, )" + members + "}");
        // The file has to be in place before the restart, as it is the new run that is to begin
        // from it.
        game.restart();
        open();
        game.await("CUSTOM_tendaCloseUp");
    }

    // Taps a place instead of a name and checks what was hit, so a veil or a dialog lying over the
    // button makes this fail.
    void goHome() { EXPECT_EQ(game.tap(Point{28, 30}), "homeBTN"); }

    int timesHeard(const std::string& cue) const {
        return int(std::ranges::count_if(device.sound.played, [&](const std::string& sound) {
            return sound.find("Embermarch/sounds/" + cue) != std::string::npos;
        }));
    }
};

// Derives from GameTest itself, so the score that EmbermarchGame restarts with is not there and
// the walkthrough begins from the plain fixture.
struct EmbermarchFromFirstLaunch : GameTest {};

TEST_F(EmbermarchFromFirstLaunch, IsPlayedThroughTheFilmToTheEndCardWithAllItsCues) {
    // The log of the whole walk may not mention the episode at all, so a complaint that names one
    // of its files fails the test even if the walk gets through.
    EXPECT_THAT(logOf([&] { walk("embermarch"); }), Not(HasSubstr("Embermarch")));
    for (const char* cue :
         {"walkingGrass", "objectFound", "foundSolution", "wooshSound", "bellRingPuzzleWin"}) {
        play(std::string("expect heard Embermarch/sounds/") + cue);
    }
    // The empty list says that all items were used up on the way. The restart then makes the scene
    // below depend on what was saved.
    play(R"(expect saved Embermarch_Avanzamenti ACTIVE_ICONS []
            expect saved Embermarch_Avanzamenti LEV01_PUZZLERUNE_SOLVED
            restart)");
    walk("embermarch-start");
    // In a finished game the runes are still lit and the way into the labyrinth is open, but
    // neither the end card nor the first labyrinth view may come up by itself.
    play(R"(tap GO2ROOM_CampFire
            tap GO2ROOM_inTheWoods
            await CUSTOM_woodLabirinthgoToLab01
            expect shown runeAccese
            expect hidden endOfEpisode
            expect hidden _labirinto1)");
}

struct Embermarch : EmbermarchGame {};

TEST_F(Embermarch, IsPlayedThroughWithARestartAfterEveryStep) {
    walkWithRestarts("embermarch");
}

TEST_F(Embermarch, TheFilmStartsAgainForAPlayerWhoLeftItAndAMissingOneEndsAsItsEndDoes) {
    open();
    play("wait 3\n expect shown introVideo");
    goHome();
    EXPECT_GT(device.sound.stopAllCalls, 0);
    // A long stay in the menu, so that a film still running behind it has time to go on and write
    // its flag, which the next check would find.
    game.wait(20);
    play(R"(expect not saved Embermarch_Avanzamenti LEV01_INTRO_VISTA
            tap _arrowSelectGameRIGHT
            wait 0.5
            tap _emxMenuBtn
            tap _playEmbermarch
            wait 8
            expect shown introVideo
            expect not reachable CUSTOM_tendaCloseUp
            await CUSTOM_tendaCloseUp 20
            expect saved Embermarch_Avanzamenti LEV01_INTRO_VISTA)");

    // Two ways to fail: a film that is there but unreadable, and one that is not there. Garbling
    // comes first, while there is still a file to garble.
    for (const auto damage : {&ScratchAssets::garble, &ScratchAssets::remove}) {
        // The round before, like the film seen to its end above, has saved LEV01_INTRO_VISTA. With
        // that flag the film would be skipped and its damage would go unnoticed.
        std::filesystem::remove(data / (std::string(STORE) + ".json"));
        (assets.*damage)("Embermarch/EmbermarchIntro.webm");
        game.restart();
        open();
        play(R"(await CUSTOM_tendaCloseUp 5
                expect saved Embermarch_Avanzamenti LEV01_INTRO_VISTA
                dialog DIALOG_clickArea
                expect reachable CUSTOM_tendaCloseUp)");
    }
}

TEST_F(Embermarch, ARoomThatFailsToLoadLeadsBackToTheGamesMenu) {
    // Cut off before the game is opened, so the tent itself loads and the failure comes with the
    // tap on the way to the camp fire.
    assets.cutOff("Embermarch/levels/Embermarch-ep01_CampFire.movie");
    openWith(R"("LEV01_CARTOMANTE_INTRO": true)");
    EXPECT_THAT(logOf([&] {
                    game.tap("GO2ROOM_CampFire");
                    game.await("_arrowSelectGameLEFT");
                }),
                HasSubstr("Embermarch-ep01_CampFire"));
    // Opening the episode again must still work after the failure, with the tent and its way on as
    // the save has them.
    play(R"(tap _arrowSelectGameRIGHT
            wait 0.5
            tap _emxMenuBtn
            tap _playEmbermarch
            await GO2ROOM_CampFire)");
}

TEST_F(Embermarch, TheTesterCountsSavedPartsAndRunsAgainUntilItIsWon) {
    openWith(R"("LEV01_CARTOMANTE_INTRO": true, "LEV01_BATACCHIO_USATO": true,
                "INVENTORY_campanella": true, "ACTIVE_ICONS": ["INVENTORY_campanella",
                "INVENTORY_martello"])");
    // LEV01_BATACCHIO_USATO is saved, so that part is already in place, while the bell is still to
    // be hung. The hammer is not asked for until the bell has been used, though both lie in the
    // column from the start.
    play(R"(tap CUSTOM_vaiDietroTenda
            tap CUSTOM_vailAlCloseUPdietroTenda
            await USE_campanella
            expect hidden USE_martello
            expect shown dietroTendaEnv/batacchioSuGioco
            tap INVENTORY_campanella
            tap USE_campanella
            tap INVENTORY_martello
            tap USE_martello
            wait 2)");
    const Clip& tester = game.find<Clip>("hitTheBellGame");
    EXPECT_LE(tester.currentFrame(), 19) << "it turns below the bell until the button is pressed";

    play("restart");
    open();
    // Both parts now come from the save, so the button is there without using anything. Leaving
    // right after pressing it checks that the win goes on without the player: cue, flag and dialog
    // must still arrive within three seconds, in the outer view.
    play(R"(tap CUSTOM_vaiDietroTenda
            tap CUSTOM_vailAlCloseUPdietroTenda
            await CUSTOM_greenBtnPuzzleRunes
            expect hidden USE_martello
            expect hidden CUSTOM_ringTheBellGame
            tap CUSTOM_greenBtnPuzzleRunes
            tap dietroTendaDettaglio/CUSTOM_TornaAlTotaleTenda
            await DIALOG_clickArea 3
            expect heard Embermarch/sounds/bellRingPuzzleWin
            expect saved Embermarch_Avanzamenti LEV01_BELLGAMEPUZZLE_SOLVED
            dialog DIALOG_clickArea
            wait 1.5)");
    EXPECT_FALSE(game.find("hitTheBellGame").visible) << "it went wherever the player was";
}

TEST_F(Embermarch, TheFortuneTellerOffersHerKeyAfterTheBellAndTellsHerRiddleAgainAfterwards) {
    // The bell is won but LEV01_CARTOMANTE_INTRO is missing: the player has not met her yet. Her
    // introduction must not be lost, nor the key be offered ahead of it.
    openWith(R"("LEV01_BELLGAMEPUZZLE_SOLVED": true)");
    play(R"(dialog DIALOG_clickArea
            tap CUSTOM_tendaCloseUp
            tap CUSTOM_interactWithCartomante
            expect hidden cardKeyCartomante)");
    EXPECT_EQ(game.tapThroughDialog("DIALOG_clickArea"), 3) << "her introduction comes first";
    play("tap CUSTOM_interactWithCartomante");
    EXPECT_EQ(game.tapThroughDialog("DIALOG_clickArea"), 1);
    // Once the key is taken its card is gone, and talking to her must lead to the riddle and not
    // to the offer again.
    play(R"(tap CUSTOM_cardKeyReveal
            tap PICK_cassettachiave
            expect saved Embermarch_Avanzamenti INVENTORY_cassettachiave
            expect hidden cardKeyCartomante
            tap CUSTOM_interactWithCartomante
            await DIALOG_clickArea
            wait 1
            expect text Come in out of the dusk)");
    // Three pages, as many as her introduction had; the offer of the key had one.
    EXPECT_EQ(game.tapThroughDialog("DIALOG_clickArea"), 3);
}

TEST_F(Embermarch, ARunePuzzleLeftHalfWayIsWholeAgainAndRightRunesGoOnlyToTheirOwnPlace) {
    // Used for both visits. It writes the same save each time, with the runes still in their bag,
    // so the second visit differs from the first in nothing but what the game itself might have
    // kept.
    const auto toTheStone = [&] {
        openWith(R"("LEV01_CARTOMANTE_INTRO": true, "LEV01_CAMPFIRE_INTRO": true,
                    "LEV01_MAPPA_USATA": true, "INVENTORY_runebag": true,
                    "ACTIVE_ICONS": ["INVENTORY_runebag"])");
        // GO2ROOM_CampFire is named with its room because the tent has a button of the same name,
        // tapped two steps earlier.
        play(R"(dismiss DIALOG_clickArea
                tap GO2ROOM_CampFire
                tap GO2ROOM_inTheWoods
                await inTheWoods/GO2ROOM_CampFire
                expect hidden PICK_runebag
                tap CUSTOM_showRunePuzzle
                tap INVENTORY_runebag
                tap USE_runebag
                await _runeDrag20)");
    };
    toTheStone();
    const Point start = game.find("_runeDrag15").position();
    // The goal at 384 78 takes rune 20 and the one at 466 137 takes rune 15, as the second visit
    // shows. So 15 is refused at the first and 12 at the second, while 20 is taken and its loose
    // piece vanishes. The way out is shut as long as the puzzle is unsolved.
    play(R"(expect not reachable CUSTOM_goToInTheWoodsTotal
            drag _runeDrag15 384 78
            expect hidden _GoalRune1
            drag _runeDrag12 466 137
            expect hidden _GoalRune2
            drag _runeDrag20 384 78
            expect shown _GoalRune1
            expect hidden _runeDrag20)");
    EXPECT_NE(game.find("_runeDrag15").position(), start) << "it lies where it was dropped";

    play("restart");
    toTheStone();
    EXPECT_EQ(game.find("_runeDrag15").position(), start);
    // Five runes solve it. After four the way out is still shut and nothing is lit; the fifth
    // lights the runes, clears away those left over, such as 07, opens the way out and takes the
    // bag from the column.
    play(R"(expect hidden _GoalRune1
            drag _runeDrag20 384 78
            drag _runeDrag15 466 137
            drag _runeDrag18 435 234
            drag _runeDrag03 333 234
            expect not reachable CUSTOM_goToInTheWoodsTotal
            expect hidden runeAccese
            drag _runeDrag01 302 137
            expect shown runeAccese
            expect hidden _runeDrag07
            expect reachable CUSTOM_goToInTheWoodsTotal
            expect saved Embermarch_Avanzamenti ACTIVE_ICONS []
            tap CUSTOM_goToInTheWoodsTotal
            await CUSTOM_woodLabirinthgoToLab01)");
}

TEST_F(Embermarch, TheBeggarSwaysOnEveryVisit) {
    openWith(R"("LEV01_CARTOMANTE_INTRO": true, "LEV01_CAMPFIRE_INTRO": true)");
    play("tap GO2ROOM_CampFire\n await GO2ROOM_Tend\n wait 0.6");
    const Clip& beggar = game.find<Clip>("accattoneIdle");
    std::set<int> frames;
    // At one clip frame a tick, 300 ticks are more than twice the 145 frames of the loop, so its
    // first and last frame both come by wherever it stood when the count began. The set is
    // ordered, so its two ends are the lowest and highest frame seen.
    for (int tick = 0; tick < 300; ++tick) {
        game.waitFrame();
        frames.insert(beggar.currentFrame());
    }
    EXPECT_EQ(*frames.rbegin(), 145);
    EXPECT_EQ(*frames.begin(), 1);
}

TEST_F(Embermarch, EveryLineHasItsPoseAndFitsTheBoxInEveryLanguage) {
    openWith(R"("LEV01_CARTOMANTE_INTRO": true)");
    auto& box = game.find<TextField>("casellaTesto");
    std::set<std::string> lines;
    for (const char* language :
         {"en", "it", "fr", "de", "ru", "es", "pt", "ja", "ko", "zh-CN", "zh-TW", "tr"}) {
        const TextTable texts("embermarch", language);
        EXPECT_EQ(texts.size(), 19U) << language;
        for (const auto& [id, pages] : episodes::embermarch::tables().dialogs) {
            for (const auto& [pose, index] : pages) {
                // Looked up for the check alone: the pose named in the table has to exist among
                // the dialog's pictures.
                game.find("dialogAssets/" + std::string(pose));
                box.setText(texts[index]);
                EXPECT_TRUE(box.fits() && !box.text().empty()) << language << ' ' << index;
                lines.insert(box.text());
            }
        }
    }
    // The set drops repeats, so 12 languages of 19 lines must give 228 different texts. One line
    // left in English in the German table would give 227, and so would a text that no dialog
    // refers to.
    EXPECT_EQ(lines.size(), 12U * 19U) << "no line is missing, repeated or left in English";

    // Set ahead of openWith, whose restart begins the run that is to speak this language.
    device.device.language = "zh-TW";
    openWith(R"("LEV01_CARTOMANTE_INTRO": true)");
    play("tap GO2ROOM_CampFire\n await DIALOG_clickArea\n wait 1\n expect text 一堆營火");
}

/// Cellarwick and Embermarch played to their end cards in one run, a few steps of one and then a
/// few of the other, through the home button and the games menu.
struct BothEpisodes : GameTest {
    struct Episode {
        std::string script;
        std::string store;
        // Views asked for by name in stateOf, which reports those that show in this order.
        std::vector<std::string> places;
        /// From the games menu as it is left by coming home from it.
        std::string comeBack;
    };

    // The order counts: the test takes an episode by the parity of the turn, and treats the first
    // one differently when it goes home.
    const std::array<Episode, 2> episodes{
        Episode{"embermarch",
                "Embermarch_Avanzamenti",
                {"Tend", "nellaTenda", "dietroTendaEnv", "dietroTendaDettaglio", "CampFire",
                 "wagonCloseUp", "inTheWoods", "stoneCloseUp", "endOfEpisode"},
                "tap _arrowSelectGameRIGHT\n wait 0.5\n tap _emxMenuBtn\n tap _playEmbermarch"},
        Episode{"cellarwick",
                "Cellarwick_Avanzamenti",
                {"Totale", "Cage", "Door", "Finestra", "_endOfEpisode"},
                "tap _arrowSelectGameRIGHT\n wait 0.5\n tap _cwkMenuBtn\n tap _playCellarwick"},
    };

    // A store that has not been written yet reads as an empty object, so it can be compared and
    // searched before the episode's first turn.
    nlohmann::json storeOf(const Episode& episode) const {
        const auto file = data / (episode.store + ".json");
        return std::filesystem::exists(file) ? nlohmann::json::parse(readFile(file))
                                             : nlohmann::json::object();
    }

    /// The places that show, and which items of either store show in the column.
    std::vector<std::string> stateOf(const Episode& episode) const {
        std::vector<std::string> state;
        for (const auto& place : episode.places) {
            if (game.shows(place)) {
                state.push_back(place);
            }
        }
        // Goes through both stores, not just that of the episode given, so an item of the other
        // one that strays into the column changes the result.
        for (const auto& any : episodes) {
            for (const auto& icon : storeOf(any).value("ACTIVE_ICONS", nlohmann::json::array())) {
                state.push_back(icon.get<std::string>() +
                                (game.shows(icon.get<std::string>()) ? " shown" : " hidden"));
            }
        }
        return state;
    }

    /// Lets what is on the way come to rest, and taps its lines away.
    void settle() {
        // A bound, so that a dialog which keeps coming back ends in a failed comparison and not in
        // an endless loop.
        constexpr int MOST_DIALOGS = 5;
        game.wait(2);
        for (int dialog = 0; dialog < MOST_DIALOGS && game.shows("DIALOG_clickArea"); ++dialog) {
            game.tapThroughDialog("DIALOG_clickArea");
            game.wait(2);
        }
    }

    void goHome() { EXPECT_EQ(game.tap(Point{28, 30}), "homeBTN"); }
};

TEST_F(BothEpisodes, ArePlayedInTurnsToTheirEndCardsAndEachComesBackAsItWasLeft) {
    constexpr int STEPS_IN_A_TURN = 3;
    constexpr int MOST_TURNS = 40;
    std::array<bool, 2> over{};
    // Even turns go to Embermarch, odd ones to Cellarwick. A finished episode is skipped but its
    // turn still counts: 40 turns are at most 20 for either, or 60 steps.
    for (int turn = 0; !over[0] || !over[1]; ++turn) {
        ASSERT_LT(turn, MOST_TURNS);
        const int now = turn % 2;
        if (over[now]) {
            continue;
        }
        const Episode& episode = episodes[now];
        const Episode& other = episodes[1 - now];
        // A copy taken before the turn, to be held against the file after it.
        const nlohmann::json othersStore = storeOf(other);
        SCOPED_TRACE(episode.script + ", turn " + std::to_string(turn));

        // Goes on from where the episode's last turn stopped, and gives true once its walkthrough
        // is done.
        over[now] = walkSteps(episode.script, STEPS_IN_A_TURN);
        // Without this a fade or a dialog on its way could be recorded in `left`, and the
        // comparison after coming back would depend on timing.
        settle();
        const std::vector<std::string> left = stateOf(episode);
        goHome();
        play(episode.comeBack);
        settle();
        EXPECT_EQ(stateOf(episode), left);
        goHome();
        if (now == 0) { // to the adventure's card, as a start leaves it
            play("tap _arrowSelectGameRIGHT\n wait 0.5\n tap _arrowSelectGameRIGHT\n wait 0.5");
        }
        EXPECT_EQ(storeOf(other), othersStore) << "only the episode played writes its store";
    }

    std::array<std::set<std::string>, 2> keys;
    for (const int which : {0, 1}) {
        const nlohmann::json store = storeOf(episodes[which]);
        for (const auto& [key, value] : store.items()) {
            keys[which].insert(key);
        }
        EXPECT_THAT(store["ACTIVE_ICONS"], IsEmpty());
    }
    std::vector<std::string> shared;
    // Both inputs must be sorted, which the sets see to. The two names found in both are no clash,
    // as each episode has a store of its own.
    std::ranges::set_intersection(keys[0], keys[1], std::back_inserter(shared));
    EXPECT_THAT(shared, ElementsAre("ACTIVE_ICONS", "LEV01_INTRO_VISTA"));
}

} // namespace
} // namespace larkmoor
