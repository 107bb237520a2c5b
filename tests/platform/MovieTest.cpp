#include "platform/assets/Library.hpp"
#include "platform/assets/Loader.hpp"
#include "platform/display/Video.hpp"
#include "platform/services/SoundBoard.hpp"
#include "support/Support.hpp"

namespace larkmoor {
namespace {

using Movies = PlatformTest;

Record namesIn(const Container& container) {
    Record names;
    for (const auto& child : container.children()) {
        names.push_back(child->name);
    }
    return names;
}

struct Place : Clip {
    Place() { whenJoined({this, &Place::inseritoInStage}); }
    void inseritoInStage() {
        run().state<Record>().push_back("place with " + child("lamp").child("bulb").name);
    }
};

struct Room : Place {
    Room() {
        whenJoined({this, &Room::inseritoInStage});
        onFrame(1, {this, [] { run().state<Record>().emplace_back("script"); }});
    }
    void inseritoInStage() { run().state<Record>().emplace_back("room"); }
};

struct Lamp : Clip {
    Lamp() {
        whenJoined({this, [] { run().state<Record>().emplace_back("lamp"); }});
    }
};

TEST_F(Movies, ClipsJoinOnceParentsAndBasesFirst) {
    run().library().addClass<Room>("Room");
    EXPECT_THAT(logOf([&] { EXPECT_FALSE(loadNow(game, assetPath("Scripted"))); }),
                HasSubstr("no class Lamp"));

    run().library().addClass<Lamp>("Lamp");
    const auto room = loadNow(game, assetPath("Scripted"));
    EXPECT_THAT(run().state<Record>(), IsEmpty());
    stage().addChild(room).removeFromParent();
    stage().addChild(room);
    EXPECT_THAT(run().state<Record>(), ElementsAre("place with bulb", "room", "lamp", "script"));
}

TEST_F(Movies, GoingToAFrameSwapsOnlyTheChildrenThatDiffer) {
    Clip& pages = stage().addChild(loadNow(game, assetPath("Clips"))).child("pages");
    pages.addChildAt(std::make_shared<Clip>(), 0).name = "under";
    pages.addChild(std::make_shared<Clip>()).name = "over";
    pages.child("always").x = 7;
    pages.child("early").x = 7;
    pages.child("early").listen(events::LEFT_STAGE, telling<Handler>("left"));
    stage().listen(events::JOINED_STAGE,
                   {this, [&](Event& event) { story.push_back(event.target->name); }},
                   Phase::Capture);
    pages.onFrame("second", telling("script"));

    pages.goToFrame("second");
    pages.goToFrame(2);
    EXPECT_THAT(story, ElementsAre("left", "late", "", "script"));
    EXPECT_THAT(namesIn(pages), ElementsAre("under", "always", "late", "over"));

    pages.nextFrame();
    pages.nextFrame();
    EXPECT_EQ(pages.currentLabel(), "last");
    EXPECT_THAT(game.device().sound.played, ElementsAre(assetPath("tone.mp3")));
    EXPECT_THAT(logOf([&] { pages.goToFrame("nowhere"); }), HasSubstr("nowhere"));

    pages.goToFrame(1);
    pages.previousFrame();
    EXPECT_THAT(namesIn(pages), ElementsAre("under", "early", "always", "over"));
    EXPECT_EQ(pages.child("always").x, 7);
    EXPECT_EQ(pages.child("early").x, 0);
}

TEST_F(Movies, AScriptMaySendItsClipOn) {
    Clip& pages = stage().addChild(loadNow(game, assetPath("Clips"))).child("pages");
    pages.onFrame(2, {this, [&] { pages.goToFrame(3); }});
    pages.onFrame(2, telling("overtaken"));
    pages.onFrame(3, telling("arrived"));
    pages.goToFrame(2);
    EXPECT_THAT(story, ElementsAre("arrived"));
}

TEST_F(Movies, APlayingClipMovesItsPartsByKeyframesAndLoops) {
    const auto root = loadNow(game, assetPath("Clips"));
    Clip& walk = root->child("walk");
    const Clip& walker = walk.child("walker");
    game.waitUntil([&] { return walk.currentFrame() == 3; }, "frame 3");
    EXPECT_EQ(std::pair(walker.x, walker.alpha), std::pair(50.0, 0.75));
    game.wait(4.0 / 30);
    EXPECT_EQ(std::pair(walker.x, walker.rotation), std::pair(100.0, 90.0));
    game.waitFrame();
    walk.stop();
    game.wait(0.1);
    EXPECT_EQ(walk.currentFrame(), 1);
}

TEST_F(Movies, SymbolsComeAlongAndKitPiecesKeepTheirStyles) {
    EXPECT_FALSE(run().library().make("Token"));
    stage().addChild(loadNow(game, assetPath("Clips")));
    EXPECT_EQ(game.find("placed/face").boundsOnStage().rounded().centre(), (Point{100, 300}));
    EXPECT_NEAR(game.find("placed").width(), 2 * makeSymbol("Token")->width(), 1e-9);
    EXPECT_EQ(colourAt(320, 320) & 0x808080, 0x008000U);
    EXPECT_EQ(colourAt(380, 320) & 0x808080, 0x800000U);
}

TEST_F(Movies, PathsCannotLeaveTheAssetFolder) {
    const AssetFolder& folder = run().assets();
    EXPECT_EQ(folder.resolve("../../../GameAssets/badge.png"), assets / "badge.png");
    EXPECT_EQ(folder.resolve("../GameAssets/a/../badge.png"), assets / "badge.png");
    using namespace std::string_view_literals;
    for (const auto path :
         {"../GameAssets/../secret"sv, "../GameAssets/.."sv, "../GameAssets2/x"sv, "/etc/passwd"sv,
          "/../GameAssets/x"sv, "badge.png"sv, ""sv, "../GameAssets/..\0/x"sv}) {
        EXPECT_THROW(folder.resolve(path), FileError) << path;
    }
}

TEST_F(Movies, LinksMayLeadOnlyWithinTheAssetFolder) {
    std::filesystem::copy_file(assets / "badge.png", data / "secret.png");
    std::filesystem::create_directory(data / "library");
    std::filesystem::copy_file(assets / "badge.png", data / "library/secret.png");
    std::filesystem::create_symlink(data / "secret.png", assets / "outside.png");
    std::filesystem::create_symlink("../../" + data.path().filename().string() + "/secret.png",
                                    assets / "library/above.png");
    std::filesystem::create_symlink(data / "library", assets / "elsewhere");
    std::filesystem::create_symlink("badge.png", assets / "inside.png");
    std::filesystem::create_symlink("library", assets / "shelf");
    const auto loads = [&](const std::string& file) {
        std::shared_ptr<Bitmap> arrived;
        const std::string log = logOf([&] {
            loadPicture(assetPath(file), {this, [&](const auto& bitmap) { arrived = bitmap; }});
            game.wait(LOAD_SECONDS);
        });
        EXPECT_EQ(log.find(file) != std::string::npos, !arrived) << file << ": " << log;
        return bool(arrived);
    };
    for (const std::string file : {"outside.png", "library/above.png", "elsewhere/secret.png"}) {
        EXPECT_THROW(run().assets().resolve(assetPath(file)), FileError) << file;
        EXPECT_FALSE(loads(file));
    }
    EXPECT_TRUE(loads("inside.png"));
    EXPECT_NE(loadNow(game, assetPath("shelf/sheet")), nullptr);
}

TEST_F(Movies, ADamagedFileGivesAFailureAndALogLineThatNamesIt) {
    bool worked = false;
    const auto note = [&](const auto& result) { worked = bool(result); };
    const std::vector<std::pair<std::string, std::function<void()>>> uses{
        {"Clips.movie",
         [&] {
             loadMovie(assetPath("Clips"), {this, note});
         }},
        {"library/sheet.movie",
         [&] {
             loadMovie(assetPath("Clips"), {this, note});
         }},
        {"badge.png",
         [&] {
             loadPicture(assetPath("badge.png"), {this, note});
         }},
        {"tone.mp3", [&] { note(run().sounds().play(assetPath("tone.mp3"))); }},
        {"film.webm",
         [&] {
             stage().addChild(std::make_shared<Video>()).play(assetPath("film.webm"), {this, note});
         }},
    };
    for (const auto& [file, use] : uses) {
        const auto attempt = [&, &use = use] {
            game.restart();
            use();
            game.wait(2.2);
        };
        const std::string whole = readFile(assets / file);
        for (const auto damage :
             {&ScratchAssets::remove, &ScratchAssets::cutOff, &ScratchAssets::garble}) {
            (assets.*damage)(file);
            worked = true;
            EXPECT_THAT(logOf(attempt), HasSubstr(file));
            EXPECT_FALSE(worked) << file;
            replaceFile(assets / file, whole);
        }
        EXPECT_EQ(logOf(attempt), "");
        EXPECT_TRUE(worked) << file;
    }
}

} // namespace
} // namespace larkmoor
