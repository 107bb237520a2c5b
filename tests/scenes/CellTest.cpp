/*
 * Plays the first level in a whole running game and checks what shows, sounds, can be reached and
 * gets saved. The tests bring the cell to a given point with the walkthrough files, go on with
 * commands of their own, and let the game clock run on before they look. A restart keeps the data
 * folder, so what shows after one has been built up again from the saved progress.
 */
#include "playtest/Claims.hpp"
#include "support/Support.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace larkmoor {
namespace {

constexpr int EVERYTHING_GATHERED = 6; ///< steps of the walkthrough

struct Cell : GameTest {
    /// The holders and hotspots of the cell that show.
    Record onShow() const {
        Record names;
        for (const auto& child : game.find<Clip>("Level01").children()) {
            if (child->visible) {
                names.push_back(child->name);
            }
        }
        return names;
    }

    void settle() {
        const GameTime end = run().clock().now() + fromSeconds(12);
        game.waitUntil([&] { return run().clock().now() >= end; }, "the cell to settle");
    }
};

TEST_F(Cell, TellsItsStoryInWordsAndSounds) {
    walk("start");
    // The order of the lines is part of the test. One hotspot is tapped twice, for asciugamano and
    // then for barra; tazza_use only refuses until the mug is selected in the column; and the
    // phone and the exit arrow must be out of reach before the steps that bring them.
    play(R"(
        dialog
        expect heard sounds/Somber.mp3
        tap poster_pick
        await mirror_info
        expect text there are numbers behind it
        tap asciugamano_barra_pick
        tap asciugamano_barra_pick
        dialog
        tap tazza_pick
        dialog

        tap tazza_use
        expect text unfortunately at the moment I can not get out
        tap caselle/tazza
        tap tazza_use
        wait 11
        expect heard sounds/mugs.mp3
        expect heard sounds/WalkingOpenCell.mp3
        expect not reachable smartphone_pick

        tap caselle/barra
        tap barra_use
        expect heard sounds/ColpoBarra.mp3
        expect not reachable Level02_ArrowOut
        tap smartphone_pick
        tap progressWindow/_close
        await Level02_ArrowOut
        expect saved Larkmoor_Avanzamenti ACTIVE_ICONS ["asciugamano","poster","smartphone"])");
}

TEST_F(Cell, KeepsItsItemsAndItsLookThroughARestartAfterEveryStep) {
    struct Moment {
        Record gone;
        Record there;
        Record items;
    };
    // One row for each step, in the order of the walkthrough. After the sixth, tazza is in the
    // column and barra_use does not show; after the seventh it does; the eighth brings smartphone,
    // and the ninth takes it and shows Level02_ArrowOut.
    const std::vector<Moment> moments{
        {{}, {"asciugamano", "tazza"}, {"poster"}},
        {{"asciugamano"}, {"barra"}, {"asciugamano", "poster"}},
        {{"barra", "asciugamano_barra_pick"}, {"cartaigienica"}, {"barra"}},
        {{"cartaigienica", "cartaigienica_pick"}, {"Letto_move"}, {"cartaigienica"}},
        {{"Letto", "Letto_move", "cassetta"}, {"tazza"}, {"cassetta"}},
        {{"tazza", "tazza_pick", "_guardiaAnim", "barra_use"}, {"tazza_use"}, {"tazza"}},
        {{"smartphone", "smartphone_pick"}, {"_guardiaAnim", "barra_use"}, {"barra"}},
        {{"Level02_ArrowOut"}, {"_guardiaAnim", "smartphone", "smartphone_pick"}, {"cassetta"}},
        {{"smartphone", "smartphone_pick"}, {"Level02_ArrowOut"}, {"smartphone", "poster"}},
    };
    for (const auto& [gone, there, items] : moments) {
        // False means that the script still had this step to play, so the nine rows and the true
        // after the loop fix its length at nine steps.
        ASSERT_FALSE(walkSteps("cell", 1));
        game.restart();
        walk("start");
        settle();
        EXPECT_THAT(onShow(), testing::IsSupersetOf(there));
        EXPECT_THAT(onShow(), testing::Each(Not(testing::AnyOfArray(gone))));
        for (const std::string& item : items) {
            EXPECT_TRUE(game.reaches("caselle/" + item)) << item;
        }
        game.restart();
    }
    EXPECT_TRUE(walkSteps("cell", 1));
}

TEST_F(Cell, LiftsTheBlanketWhereverTheBunkIsTappedAndLeavesThePosterOnTop) {
    // The pillow, the upper berth, the head of the frame, its far end and a near post.
    for (const Point at :
         {Point{232, 270}, Point{160, 190}, Point{140, 160}, Point{250, 230}, Point{72, 260}}) {
        walk("start");
        play(fmt::format("dialog\n tap {} {}\n expect text what's below?\n"
                         "expect reachable cassetta_pick",
                         at.x, at.y));
        game.restart();
    }
    // The poster's lower corner hangs over the top of the frame.
    walk("start");
    // The saved icon shows that the tap took the poster, and the hidden cassetta that it did not
    // lift the blanket as well.
    play(R"(
        dialog
        tap 262 154
        wait 1
        expect saved Larkmoor_Avanzamenti ACTIVE_ICONS ["poster"]
        expect hidden cassetta)");
}

TEST_F(Cell, NeverSavesTheMugAsGoneBeforeTheGuardIsCalled) {
    walkSteps("cell", EVERYTHING_GATHERED);
    settle();
    play("tap caselle/tazza\n tap tazza_use");
    for (int frame = 0; frame < 150; ++frame, game.waitFrame()) {
        const auto save = playtest::storeOnDisk(game, "Larkmoor_Avanzamenti");
        const bool hasMug = save["ACTIVE_ICONS"].dump().find("tazza") != std::string::npos;
        // The two must differ at each frame: either the mug is still among the saved icons or the
        // guard's call is saved, never both and never neither.
        ASSERT_NE(hasMug, save.contains("LEV01_GUARDIA_CHIAMATA")) << frame;
    }
}

TEST_F(Cell, AResetOnTheStartMenuIsNotUndoneByTheColumnThatWasLeft) {
    walkSteps("cell", EVERYTHING_GATHERED);
    settle();
    // The mug's icon is still on its way out when the player leaves and wipes the progress.
    play(R"(
        tap caselle/tazza
        tap tazza_use
        tap gearIcon
        tap _mainMenu
        tap _resetProgress
        tap _ok
        wait 3
        expect not saved Larkmoor_Avanzamenti ACTIVE_ICONS)");
}

TEST_F(Cell, AGuardHitOnHisWayInEndsOnTheFloorAndDropsOnePhone) {
    walkSteps("cell", EVERYTHING_GATHERED);
    play(R"(
        tap caselle/tazza
        tap tazza_use
        wait 2
        tap caselle/barra
        wait 2
        tap barra_use
        tap smartphone_pick)");
    settle();
    EXPECT_FALSE(game.shows("Level01/smartphone"));
    const Surface hitEarly = game.screenshot().cropped({0, 0, 1600, 900});

    game.restart();
    walk("start");
    settle();
    // The same state built from the save is the picture to compare with. From x 700 to 1400 the
    // two may differ by less than 0.1 of 255 levels on average.
    EXPECT_LT(difference(hitEarly, game.screenshot(), {700, 0, 700, 900}), 0.1);
}

} // namespace
} // namespace larkmoor
