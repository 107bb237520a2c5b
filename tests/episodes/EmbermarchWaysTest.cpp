#include "platform/core/Files.hpp"
#include "platform/display/Clip.hpp"
#include "support/Support.hpp"

#include <set>

namespace larkmoor {
namespace {

/// Embermarch taken up again from a save past its film.
struct EmbermarchWays : GameTest {
    EmbermarchWays() { restartWith(R"({"PLAYER_SCORE": 50})"); }

    void openWith(const std::string& members) {
        replaceFile(data / "Embermarch_Avanzamenti.json",
                    R"({"LEV01_INTRO_VISTA": true, )" + members + "}");
        game.restart();
        walk("embermarch-start");
        game.await("CUSTOM_tendaCloseUp");
    }
};

/// Until the green button is pressed the marker swings below the bell. Pressed as it falls, it
/// falls on to the bottom, and then climbs all the way: the player cannot miss.
TEST_F(EmbermarchWays, TheMarkerPressedAsItFallsGoesDownFirstAndThenRingsTheBell) {
    openWith(R"("LEV01_CARTOMANTE_INTRO": true, "LEV01_MARTELLO_USATO": true)");
    play(R"(tap CUSTOM_vaiDietroTenda
            tap CUSTOM_vailAlCloseUPdietroTenda
            await CUSTOM_greenBtnPuzzleRunes)");
    const Clip& marker = game.find<Clip>("hitTheBellGame");
    std::set<int> swing;
    for (int tick = 0; tick < 80; ++tick) {
        game.waitFrame();
        swing.insert(marker.currentFrame());
    }
    EXPECT_EQ(*swing.begin(), 1);
    EXPECT_EQ(*swing.rbegin(), 19);

    for (int tick = 0, before = 0; tick < 40 && !(before == 11 && marker.currentFrame() == 10);
         ++tick) {
        before = marker.currentFrame();
        game.waitFrame();
    }
    ASSERT_EQ(marker.currentFrame(), 10) << "falling";
    game.tap("CUSTOM_greenBtnPuzzleRunes");
    std::vector<int> frames{marker.currentFrame()};
    for (int tick = 0; tick < 120 && frames.back() != marker.totalFrames(); ++tick) {
        game.waitFrame();
        frames.push_back(marker.currentFrame());
    }
    const auto bottom = std::ranges::find(frames, 1);
    ASSERT_NE(bottom, frames.end()) << "it fell to the bottom first";
    EXPECT_TRUE(std::ranges::is_sorted(frames.begin(), bottom, std::greater<>()));
    EXPECT_TRUE(std::ranges::is_sorted(bottom, frames.end()));
    EXPECT_EQ(frames.back(), marker.totalFrames());
    EXPECT_GT(marker.totalFrames(), 19);
    play(R"(await DIALOG_clickArea 3
            expect heard Embermarch/sounds/bellRingPuzzleWin
            expect saved Embermarch_Avanzamenti LEV01_BELLGAMEPUZZLE_SOLVED)");
}

/// Leaving the tent before she has been met shows the way on, for this run only.
TEST_F(EmbermarchWays, TheWayToTheCampFireShowsOnceASubViewIsClosed) {
    openWith(R"("LEV01_CAMPFIRE_INTRO": true)");
    play(R"(dialog DIALOG_clickArea
            expect hidden GO2ROOM_CampFire
            tap CUSTOM_tendaCloseUp
            tap nellaTenda/CUSTOM_TornaAlTotaleTenda
            tap GO2ROOM_CampFire
            await GO2ROOM_Tend
            restart)");
    walk("embermarch-start");
    play(R"(dialog DIALOG_clickArea
            expect reachable CUSTOM_tendaCloseUp
            expect hidden GO2ROOM_CampFire)");
}

/// A wrong way, from the first fork or the last, leads back into the woods with the labyrinth
/// shut; and a way tapped twice opens one view.
TEST_F(EmbermarchWays, AWrongWayFromAnyForkShutsTheWholeLabyrinth) {
    openWith(R"("LEV01_CARTOMANTE_INTRO": true, "LEV01_CAMPFIRE_INTRO": true,
                "LEV01_MAPPA_USATA": true, "LEV01_PUZZLERUNE_SOLVED": true)");
    play(R"(tap GO2ROOM_CampFire
            tap GO2ROOM_inTheWoods
            tap CUSTOM_woodLabirinthgoToLab01
            tap _labirinto1/CUSTOM_woodLabirinthwrong
            await CUSTOM_woodLabirinthgoToLab01
            tap CUSTOM_woodLabirinthgoToLab01)");
    const Point way = game.tap("_labirinto1/CUSTOM_woodLabirinthgoToLab02");
    EXPECT_EQ(game.tap(way), "dissolvenzaMC") << "the veil takes the second tap";
    game.wait(1.5);
    EXPECT_FALSE(game.find("_labirinto3").visible);
    play(R"(tap _labirinto2/CUSTOM_woodLabirinthgoToLab03
            tap _labirinto3/CUSTOM_woodLabirinthgoToLab04
            tap _labirinto4/CUSTOM_woodLabirinthgoToLab05
            tap _labirinto5/CUSTOM_woodLabirinthwrong
            await CUSTOM_woodLabirinthgoToLab01
            wait 1)");
    for (int view = 1; view <= 5; ++view) {
        EXPECT_FALSE(game.find("_labirinto" + std::to_string(view)).visible) << view;
    }
    EXPECT_FALSE(game.find("endOfEpisode").visible);
}

} // namespace
} // namespace larkmoor
