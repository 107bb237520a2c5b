#include "launcher/Loading.hpp"

#include "support/Support.hpp"

namespace larkmoor {
namespace {

struct Hourglass : GameTest {
    Hourglass() {
        restartWith(R"({"PLAYER_SCORE": 50})");
        game.wait(1.5);
    }
};

/// A demo that takes longer than ten seconds to come loses its pulsing hourglass, and the
/// next wait shows a still one that only turns.
TEST_F(Hourglass, HidesItselfWholeAfterTenSeconds) {
    Loading& launcher = *Loading::getInstance();
    const DisplayObject& overlay = game.find("mainLoaderMC");
    const DisplayObject& hourglass = game.find("_clessidraMC");
    launcher.loaderManager(true, "ADS");
    game.wait(10.2);
    EXPECT_FALSE(overlay.visible);
    EXPECT_EQ(overlay.x, -1500) << "parked";
    EXPECT_EQ(hourglass.alpha, 1);

    launcher.loaderManager(true);
    EXPECT_TRUE(game.shows("mainLoaderMC"));
    EXPECT_EQ(hourglass.rotation, 15);
    for (int second = 0; second < 3; ++second) {
        game.wait(0.5);
        EXPECT_EQ(hourglass.alpha, 1) << "it no longer pulses";
    }
}

} // namespace
} // namespace larkmoor
