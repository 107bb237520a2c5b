/*
 * Plays short scenes of the episode in which the same hotspot answers differently the second time
 * or after a restart. Each starts from a written save, whose flags put the hero at the right point
 * of the story, and then follows a script of taps and expected texts. Where a sound matters, its
 * playings are counted as well.
 */
#include "CellarwickGame.hpp"

namespace larkmoor {
namespace {

struct CellarwickReplies : CellarwickGame {};

TEST_F(CellarwickReplies, TheChainedHeroLooksAroundOnceAndAfterwardsKnowsBetterUntilARestart) {
    openWith(R"("ACTIVE_ICONS": [])");
    // The first remark comes once; the second then repeats for every further look.
    for (const char* line : {"Damp walls", "I can look all I like", "I can look all I like"}) {
        play(std::string("tap CUSTOM_aroundCell\n wait 1.6\n expect text ") + line +
             "\n dialog DIALOG_clickArea");
    }
    openWith(R"("ACTIVE_ICONS": [])");
    play("tap CUSTOM_aroundCell\n wait 1.6\n expect text Damp walls");
}

TEST_F(CellarwickReplies, TheVendorGivesTheBowlOnlyOnceAlsoAfterARestart) {
    // Bare members without braces, since openWith puts them inside an object of its own.
    constexpr auto STONE_THROWN = R"("LEV01_CATENE_SCIOLTE": true, "LEV01_PIETRA_LANCIATA": true)";
    openWith(STONE_THROWN);
    play(R"(tap CUSTOM_arrivaPortaVivande
            tap CUSTOM_vivandiereTalk
            wait 1.6
            expect text Is there anything on that cart
            dialog DIALOG_clickArea
            await USE_CiotolaCibo
            expect shown INVENTORY_CiotolaCibo
            expect saved Cellarwick_Avanzamenti ACTIVE_ICONS ["INVENTORY_CiotolaCibo"]
            tap CUSTOM_vivandiereTalk
            wait 1.6
            expect text No second helpings
            dialog DIALOG_clickArea
            wait 0.6
            expect not reachable CUSTOM_vivandiereTalk
            expect not reachable GO2ROOM_Door)");

    // Restarts without openWith, which would write a new save over the one that holds the bowl.
    // The vendor can be spoken to again, but must refuse.
    game.restart();
    open();
    play(R"(tap CUSTOM_vivandiereTalk
            wait 1.6
            expect text No second helpings
            dialog DIALOG_clickArea
            wait 0.6
            expect not reachable CUSTOM_vivandiereTalk)");
}

TEST_F(CellarwickReplies, TheCornerShowsTheViperAndTheJarsSpotOnlyOnceItHasFledThere) {
    openWith(R"("LEV01_CATENE_SCIOLTE": true)");
    play(R"(tap CUSTOM_lookAtTheCorner
            wait 0.3
            expect shown cornerCloseUP
            expect hidden snakeInTheCorner
            expect not reachable USE_barattolovuoto
            tap CUSTOM_hideCorner
            expect hidden cornerCloseUP)");
    EXPECT_EQ(timesHeard("SnakeHiss"), 0);

    openWith(R"("LEV01_CATENE_SCIOLTE": true, "LEV01_SERPENTE_CACCIATO": true)");
    // The count must rise by exactly one with each look, so the hiss neither stays away nor plays
    // twice.
    for (int look = 1; look <= 2; ++look) {
        play(R"(tap CUSTOM_lookAtTheCorner
                await USE_barattolovuoto
                expect shown snakeInTheCorner
                tap CUSTOM_hideCorner)");
        EXPECT_EQ(timesHeard("SnakeHiss"), look);
    }
}

} // namespace
} // namespace larkmoor
