/*
 * Checks the command language that drives a playtest, first on a stage of plain boxes, then
 * through the built programs. The fixture feeds one Script either text, whose JSON answers are
 * compared literally, or files of steps, of which a call plays a limited number. Commands share
 * one game, so what one hides or hears is what the next one finds. The last test judges the
 * programs by exit status and output.
 */
#include "playtest/Script.hpp"

#include "platform/services/SoundBoard.hpp"
#include "platform/services/Store.hpp"
#include "platform/time/Tweens.hpp"
#include "support/Support.hpp"

#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <sstream>

namespace larkmoor::playtest {
namespace {

struct Driver : PlatformTest {
    Driver() {
        Container& room = addBox(stage(), "room", STAGE_RECT);
        // The unnamed box shifts the mug to 100 to 140 on both axes. The lid spans x 90 to 137, so
        // just the mug's right edge stays free.
        addBox(addBox(room, "", {100, 100, 0, 0}), "mug", {0, 0, 40, 40});
        addBox(room, "lid", {90, 90, 47, 60}); // leaves a sliver of the mug
        addBox(room, "secret", {300, 300, 40, 40}).visible = false;
    }

    std::string say(const std::string& lines) {
        std::istringstream in(lines);
        std::ostringstream out;
        script.converse(in, out);
        return out.str();
    }

    // Set up before the constructor's body adds the lid, which works because the solver looks it
    // up when run.
    Script script{game, {{"lid", [](Playtest& it) { it.find("lid").visible = false; }}}};
};

TEST_F(Driver, AnswersEachCommandWithOneLineOfJson) {
    run().store("Progress").set("FLAG", true);
    run().store("Progress").flush();
    run().store("Progress").set("UNFLUSHED", true);
    replaceFile(Store::fileFor(data.path(), "Deep"),
                R"({"FUTURE": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}");
    run().sounds().play(assetPath("tone.mp3"));
    // Order matters: heard empties the list it reports, so expect not heard tone holds after it,
    // and expect hidden lid fails until solve lid has run. UNFLUSHED is missing because it was set
    // after the flush. The lid is tapped at its centre, 90 + 47 / 2 = 113.5.
    const std::vector<std::pair<std::string, std::string>> talk{
        {"# a remark\n\n  wait 0.5", R"({"ok":true})"},
        {"tap 95 95", R"({"ok":true,"hit":"lid"})"},
        {"tap -5 0", R"({"ok":true,"hit":null})"},
        {"tap lid", R"({"ok":true,"x":113.5,"y":120.0})"},
        {"find secret",
         R"({"ok":true,"visible":false,"frame":1,"box":[300.0,300.0,40.0,40.0],"matrix":[1.0,0.0,0.0,1.0,300.0,300.0]})"},
        {"store Progress", R"({"ok":true,"data":{"FLAG":true}})"},
        {"store Unknown", R"({"ok":true,"data":{}})"},
        {"store Deep", R"({"ok":false,"error":"nested more than 16 deep"})"},
        {"heard",
         R"({"ok":true,"sounds":["../GameAssets/tone.mp3"],"links":[],"shares":[],"ratings":0})"},
        {"texts", R"({"ok":true,"texts":[]})"},
        {"expect saved Progress FLAG true", R"({"ok":true})"},
        {"expect saved Progress FLAG false",
         R"({"ok":false,"error":"expected saved Progress FLAG false"})"},
        {"expect not heard tone", R"({"ok":true})"},
        {"expect hidden lid", R"({"ok":false,"error":"expected hidden lid"})"},
        {"solve lid\nexpect hidden lid", "{\"ok\":true}\n{\"ok\":true}"},
        {"await secret 1",
         R"({"ok":false,"error":"waited 1 s in vain for secret to be reachable"})"},
        {"find lid/mug", R"({"ok":false,"error":"there is no lid/mug on the stage"})"},
        {"wait soon", R"({"ok":false,"error":"soon is not a number"})"},
        {"dance", R"({"ok":false,"error":"there is no command dance"})"},
    };
    for (const auto& [command, answer] : talk) {
        EXPECT_EQ(say(command), answer + '\n') << command;
    }
}

TEST_F(Driver, FindsWhatCanBeHitOfATargetAndWaitsForIt) {
    // The mug's centre lies under the lid, so await has to return a point in the free strip.
    EXPECT_EQ(game.tap(game.await("room/mug")), "mug");
    const auto mug = script.execute("targets")["targets"][2];
    EXPECT_EQ(mug["path"], "room/mug");
    EXPECT_EQ(mug["box"].dump(), "[136.0,100.0,4.0,40.0]");

    tween(game.find("secret"), 0.1, {.autoAlpha = 1}, {.delay = 5});
    game.await("secret");
    EXPECT_NEAR(toSeconds(run().clock().now()), 5, 0.05);
}

TEST_F(Driver, PlaysOnlyTheStepsThatAreLeftAndFindsItsWayPastInterruptions) {
    const auto hides = [&](Container& tapped, DisplayObject& gone) {
        tapped.listen(events::TAP, {&tapped, [&] {
                                        story.push_back(tapped.name);
                                        gone.visible = false;
                                    }});
    };
    // Each room covers those added before it, so the cell is on top, and tapping an exit hides
    // that whole room.
    for (const std::string place : {"yard", "hall", "cell"}) {
        Container& room = addBox(stage(), place, STAGE_RECT);
        hides(addBox(room, place + "Exit", {0, 0, 40, 40}), room);
    }
    Container& notice = addBox(stage(), "notice", STAGE_RECT);
    hides(notice, notice);
    replaceFile(data / "walk", R"(
dismiss notice
way yard yardExit hall
way cell cellExit hall
way hall hallExit yard
step shown nothing or not shown secret
    tap nothing
step hidden hall
    go yard
    tap yardExit
if hidden hall
    step hidden lid
        solve lid
)");

    // The first step is skipped uncounted, as the secret is not shown. The second is over once the
    // hall is hidden, which leaving through hallExit already does, so yardExit is not tapped.
    EXPECT_FALSE(script.playSteps(data / "walk", 1));
    EXPECT_THAT(story, ElementsAre("notice", "cellExit", "hallExit"));
    EXPECT_TRUE(game.shows("lid"));
    // True means that the steps ran out before the allowance of two did.
    EXPECT_TRUE(script.playSteps(data / "walk", 2));
    EXPECT_FALSE(game.shows("lid"));
}

TEST_F(Driver, IsKilledBetweenTwoFramesInTheMiddleOfAStepAndThenPlaysOn) {
    replaceFile(data / "walk", "step hidden lid\n    wait 10\n    solve lid\n");
    game.killAt(run().clock().now() + fromSeconds(2));
    EXPECT_THROW(script.playSteps(data / "walk", 1), Killed);
    EXPECT_NEAR(toSeconds(run().clock().now()), 2, 0.05);
    EXPECT_TRUE(game.shows("lid"));

    // The step starts again from its first line. The answer is false though no step is left,
    // because the allowance of one is spent.
    EXPECT_FALSE(script.playSteps(data / "walk", 1));
    EXPECT_FALSE(game.shows("lid"));
}

TEST(Programs, EndWithAStatusAndOneClearLine) {
    const TempFolder folder;
    replaceFile(folder / "script", "wait 0.1\n# fine so far\nfind nothing\nwait 1\n");
    const std::string driver = "larkmoor-playtest --data-dir " + folder.path().string();
    // Status 2 stands for a wrong command line and 1 for a script that failed, here at its third
    // line, since the remark is counted.
    const std::vector<std::tuple<std::string, int, std::string>> runs{
        {"larkmoor --version", 0, "Larkmoor 0."},
        {"larkmoor --fulscreen", 2, "--fulscreen"},
        {"larkmoor --fullscreen=3", 2, "fullscreen was given"},
        {"larkmoor --language 12", 2, "not a language code"},
        {"larkmoor --data-dir ''", 2, "--data-dir"},
        {"larkmoor-playtest --version", 0, "larkmoor-playtest 0."},
        {"larkmoor-playtest --bogus", 2, "--bogus"},
        {"larkmoor-playtest --data-dir '' </dev/null", 2, "--data-dir"},
        {driver + " --size big", 2, "--size"},
        {driver + ' ' + (folder / "script").string() + " >/dev/null", 1,
         "script:3: there is no nothing"},
    };
    for (const auto& [command, status, line] : runs) {
        const auto programs = defaultAssetFolder().parent_path() / "bin";
        // The outer redirection collects what the command has not redirected itself: with
        // >/dev/null inside, the script's answers are dropped while its error still reaches the
        // file.
        const std::string shell =
            "(" + programs.string() + '/' + command + ") >" + (folder / "out").string() + " 2>&1";
        const int result = std::system(shell.c_str());
        EXPECT_EQ(WEXITSTATUS(result), status) << command;
        const std::string out = readFile(folder / "out");
        EXPECT_THAT(out, HasSubstr(line));
        EXPECT_EQ(std::ranges::count(out, '\n'), 1) << out;
    }
}

} // namespace
} // namespace larkmoor::playtest
