/*
 * Fills the inventory column from a starting list and by picking things up, then compares what
 * stands on the stage with the items the column says it holds. Taps go through the stage as a
 * player's would, and the column itself is reached through the running adventure.
 */
#include "adventure/Inventario.hpp"

#include "Adventure.hpp"

namespace larkmoor {
namespace {

struct Column : AdventureTest {
    static Inventario& column() { return *adventure()._inventario; }
    void select(const std::string& item) { game.tap("caselle/" + item); }
};

TEST_F(Column, KeepsEveryItemOnTheStageAndWithinReach) {
    // The unknown name takes up no row: leva is the fifth real item and stands at 5 * 80 = 400.
    // The two items picked up below make seven.
    openCell(R"(["tazza", "cassetta", "barra", "poster", "no such thing", "leva"])");
    EXPECT_EQ(game.find("caselle/leva").y, 400);
    EXPECT_EQ(game.find("caselle/leva").scaleX, 0.7);

    play("tap asciugamano_barra_pick\n tap cartaigienica_pick\n wait 3");
    const auto items = column().getActiveIcons();
    ASSERT_EQ(items.size(), 7);
    for (const std::string& item : items) {
        const Rect box = game.find("caselle/" + item).boundsOnStage();
        // A box equals its part inside the stage only when nothing of it sticks out.
        EXPECT_EQ(box.intersected(STAGE_RECT), box) << item;
        EXPECT_GE(box.height, 40) << item;
        game.tap(box.centre());
        EXPECT_EQ(column().iconSelectedName, item);
    }
}

TEST_F(Column, CombinesTheLastTwoItemsTappedInEitherOrderAndSavesAtOnce) {
    openCell(R"(["cassetta", "smartphone", "radio", "batterie", "leva"])");
    // No neighbours in this order combine, since leva comes between cassetta and smartphone.
    for (const std::string item : {"cassetta", "leva", "smartphone", "radio"}) {
        select(item);
    }
    EXPECT_EQ(column().getActiveIcons().size(), 5);
    EXPECT_EQ(column().iconSelectedName, "radio");

    select("batterie");
    select("smartphone"); // while the radio is still being shown off
    select("cassetta");
    play(R"(expect saved Larkmoor_Avanzamenti ACTIVE_ICONS ["leva","SmartTape","BatterRadio"])");
    game.wait(4);
    // Two items on one row would leave fewer than three entries in the set.
    std::set<double> rows;
    for (const std::string& item : column().getActiveIcons()) {
        rows.insert(game.find("caselle/" + item).y);
    }
    EXPECT_THAT(rows, ElementsAre(80, 160, 240));
    EXPECT_TRUE(game.reaches("poster_pick"));
    EXPECT_EQ(run().clock().frameRate(), USUAL_FRAME_RATE);
}

TEST_F(Column, LeavingInTheMiddleOfAnAnimationLosesNeitherTheItemNorTheRoom) {
    openCell();
    play(R"(
        tap gearIcon
        wait 1
        tap cartaigienica_pick
        tap _mainMenu
        tap _originalBTN
        await caselle/cartaigienica
        await poster_pick)");
}

} // namespace
} // namespace larkmoor
