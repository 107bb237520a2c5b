#include "playtest/Targets.hpp"
#include "support/Support.hpp"

#include <fmt/core.h>

#include <array>
#include <map>
#include <set>

namespace larkmoor {
namespace {

// A fingertip covers 40 stage units each way. The item column and the corner of the home button
// hide whatever lies beneath them.
constexpr double FINGER = 40;
constexpr std::array KEPT_OUT{Rect{720, 0, 80, 450}, Rect{0, 0, 70, 70}};
// What lives there.
const std::set<std::string> COLUMN_AND_BUTTONS{"inventarioMC", "inventoryAssets", "options",
                                               "homeBTN", "_homeBTN"};
// Where a screen's own layout sets a smaller size: the cube game's list entries are 64 of its
// units tall, which it shows at 0.56.
const std::map<std::string, double> SMALLER{{"firstEntry", 35}, {"secondEntry", 35}};
// A target that is still turning or sliding in is given that long to come to its size.
constexpr double SETTLING = 1;
// What the sums of fractions that measure a reach may lose.
constexpr double ROUNDING = 1e-6;

bool isInTheColumnOrAButton(const DisplayObject& object) {
    for (const DisplayObject* around = &object; around != nullptr; around = around->parent()) {
        if (COLUMN_AND_BUTTONS.contains(around->name)) {
            return true;
        }
    }
    return false;
}

struct EveryTargetThatAStoryNeeds : GameTest, testing::WithParamInterface<const char*> {};

TEST_P(EveryTargetThatAStoryNeeds, TakesAFingertipClearOfTheColumnAndTheHomeButton) {
    std::set<std::string> faults;
    game.beforeTouch = [&](const std::string& target) {
        if (isInTheColumnOrAButton(game.find(target))) {
            return;
        }
        const auto smaller = SMALLER.find(target);
        const double finger = (smaller != SMALLER.end() ? smaller->second : FINGER) - ROUNDING;
        Rect box;
        const auto takesAFinger = [&] {
            box = playtest::reachOf(target, KEPT_OUT);
            return box.width >= finger && box.height >= finger;
        };
        try {
            game.waitUntil(takesAFinger, target + " to take a fingertip", SETTLING);
        } catch (const playtest::Failure&) {
            faults.insert(fmt::format("{} is reached over {:.0f} by {:.0f} at {:.0f}, {:.0f}",
                                      target, box.width, box.height, box.x, box.y));
        }
    };
    walk(GetParam());
    EXPECT_THAT(faults, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, EveryTargetThatAStoryNeeds,
                         testing::Values("adventure", "chapters", "cellarwick"));

} // namespace
} // namespace larkmoor
