/*
 * Loads movies, pictures, sounds and films from a scratch asset folder and checks what reaches the
 * stage, the story and the log. The first tests follow a loaded clip through joining, changing
 * frames and playing; the next ones test which paths and links the asset folder accepts. The last
 * two feed the loader damaged files and movies made by the helpers above them, which either encode
 * a `MovieFile` or piece its text together. A load that fails must give an empty result and a log
 * line that names the file.
 */
#include "platform/assets/Library.hpp"
#include "platform/assets/Loader.hpp"
#include "platform/assets/MovieFile.hpp"
#include "platform/display/Video.hpp"
#include "platform/services/SoundBoard.hpp"
#include "support/Support.hpp"

#include <fmt/format.h>

#include <climits>

namespace larkmoor {
namespace {

using Movies = PlatformTest;
using Kind = MovieNode::Kind;

Record namesIn(const Container& container) {
    Record names;
    for (const auto& child : container.children()) {
        names.push_back(child->name);
    }
    return names;
}

// Looks up its grandchild when it joins the stage, not in the constructor. The lookup works
// although the lamp's own handler runs later.
struct Place : Clip {
    Place() { whenJoined({this, &Place::inseritoInStage}); }
    void inseritoInStage() {
        run().state<Record>().push_back("place with " + child("lamp").child("bulb").name);
    }
};

// `inseritoInStage` is not virtual, so this one hides the base's instead of replacing it. Both are
// registered, the base's first because its constructor runs first, and both run.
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
    // One unregistered class fails the whole movie: the result is empty, not a room without its
    // lamp.
    EXPECT_THAT(logOf([&] { EXPECT_FALSE(loadNow(game, assetPath("Scripted"))); }),
                HasSubstr("no class Lamp"));

    run().library().addClass<Lamp>("Lamp");
    const auto room = loadNow(game, assetPath("Scripted"));
    // Building the clips runs none of their handlers; they wait for the stage.
    EXPECT_THAT(run().state<Record>(), IsEmpty());
    // Joins, leaves and joins again, yet the record below holds each entry once.
    stage().addChild(room).removeFromParent();
    stage().addChild(room);
    EXPECT_THAT(run().state<Record>(), ElementsAre("place with bulb", "room", "lamp", "script"));
}

TEST_F(Movies, GoingToAFrameSwapsOnlyTheChildrenThatDiffer) {
    Clip& pages = stage().addChild(loadNow(game, assetPath("Clips"))).child("pages");
    // These two are added by hand and belong to no frame, so a change of frame must leave them in
    // place, below and above the movie's own children.
    pages.addChildAt(std::make_shared<Clip>(), 0).name = "under";
    pages.addChild(std::make_shared<Clip>()).name = "over";
    // Marks both children, to show later which one was kept and which was made anew.
    pages.child("always").x = 7;
    pages.child("early").x = 7;
    pages.child("early").listen(events::LEFT_STAGE, telling<Handler>("left"));
    // Listening at the stage in the capture phase hears of clips that join anywhere below it.
    stage().listen(events::JOINED_STAGE,
                   {this, [&](Event& event) { story.push_back(event.target->name); }},
                   Phase::Capture);
    pages.onFrame("second", telling("script"));

    pages.goToFrame("second");
    // The story gains nothing from this second call. Its order shows that the old child leaves
    // before the new one joins, and that the frame's script runs last.
    pages.goToFrame(2);
    EXPECT_THAT(story, ElementsAre("left", "late", "", "script"));
    EXPECT_THAT(namesIn(pages), ElementsAre("under", "always", "late", "over"));

    pages.nextFrame();
    pages.nextFrame();
    EXPECT_EQ(pages.currentLabel(), "last");
    EXPECT_THAT(game.device().sound.played, ElementsAre(assetPath("tone.mp3")));
    EXPECT_THAT(logOf([&] { pages.goToFrame("nowhere"); }), HasSubstr("nowhere"));

    pages.goToFrame(1);
    // No frame comes before the first, so the children of frame 1 stay.
    pages.previousFrame();
    EXPECT_THAT(namesIn(pages), ElementsAre("under", "early", "always", "over"));
    EXPECT_EQ(pages.child("always").x, 7);
    // The mark of 7 is gone because `early` left and was built again, while `always` stayed
    // throughout.
    EXPECT_EQ(pages.child("early").x, 0);
}

TEST_F(Movies, AScriptMaySendItsClipOn) {
    Clip& pages = stage().addChild(loadNow(game, assetPath("Clips"))).child("pages");
    // The first script moves the clip on, so the second script of frame 2 is dropped and only that
    // of frame 3 runs.
    pages.onFrame(2, {this, [&] { pages.goToFrame(3); }});
    pages.onFrame(2, telling("overtaken"));
    pages.onFrame(3, telling("arrived"));
    pages.goToFrame(2);
    EXPECT_THAT(story, ElementsAre("arrived"));
}

TEST_F(Movies, APlayingClipMovesItsPartsByKeyframesAndLoops) {
    // The root is not put on the stage and its clip plays all the same. This pointer has to be
    // kept, since `walk` and `walker` are plain references into the tree.
    const auto root = loadNow(game, assetPath("Clips"));
    Clip& walk = root->child("walk");
    const Clip& walker = walk.child("walker");
    game.waitUntil([&] { return walk.currentFrame() == 3; }, "frame 3");
    EXPECT_EQ(std::pair(walker.x, walker.alpha), std::pair(50.0, 0.75));
    // Four frames at thirty a second lead from frame 3 to frame 7. The single frame after that
    // wraps round to 1, where the clip is stopped.
    game.wait(4.0 / 30);
    EXPECT_EQ(std::pair(walker.x, walker.rotation), std::pair(100.0, 90.0));
    game.waitFrame();
    walk.stop();
    game.wait(0.1);
    EXPECT_EQ(walk.currentFrame(), 1);
}

TEST_F(Movies, SymbolsComeAlongAndKitPiecesKeepTheirStyles) {
    // The library cannot make the symbol until the movie that brings it has been loaded.
    EXPECT_FALSE(run().library().make("Token"));
    stage().addChild(loadNow(game, assetPath("Clips")));
    EXPECT_EQ(game.find("placed/face").boundsOnStage().rounded().centre(), (Point{100, 300}));
    EXPECT_NEAR(game.find("placed").width(), 2 * makeSymbol("Token")->width(), 1e-9);
    // The mask keeps the top bit of each channel, so small differences in shade do not matter:
    // 0x20C040 gives 0x008000, which counts as green.
    EXPECT_EQ(colourAt(320, 320) & 0x808080, 0x008000U);
    EXPECT_EQ(colourAt(380, 320) & 0x808080, 0x800000U);
}

TEST_F(Movies, PathsCannotLeaveTheAssetFolder) {
    const AssetFolder& folder = run().assets();
    // Any of these numbers of leading steps up will do, as long as the asset folder's name
    // follows. Steps up further on are worked out inside the folder.
    EXPECT_EQ(folder.resolve("../../../GameAssets/badge.png"), assets / "badge.png");
    EXPECT_EQ(folder.resolve("../GameAssets/a/../badge.png"), assets / "badge.png");
    using namespace std::string_view_literals;
    // `GameAssets2` shows that comparing the beginning of the name is not enough. The `sv` suffix
    // keeps the length of the last path, which a plain C string would end at its null character.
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
    // A relative link counts from the folder that holds it, here `library`, so two steps up lead
    // out of the assets. That works only while both scratch folders lie side by side.
    std::filesystem::create_symlink("../../" + data.path().filename().string() + "/secret.png",
                                    assets / "library/above.png");
    std::filesystem::create_symlink(data / "library", assets / "elsewhere");
    std::filesystem::create_symlink("badge.png", assets / "inside.png");
    std::filesystem::create_symlink("library", assets / "shelf");
    // Tells whether the picture arrived, and checks that the log names the file exactly when it
    // did not. The wait lets the callback come while `arrived` still exists.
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
    // Pairs the file to damage with an action that needs it. `sheet.movie` is used only through
    // `Clips`, so a fault in a library must fail the movie that depends on it and be logged under
    // the library's own name.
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
            // Begins afresh, so that nothing loaded by an earlier attempt can stand in for the
            // damaged file.
            game.restart();
            use();
            game.wait(2.2);
        };
        const std::string whole = readFile(assets / file);
        for (const auto damage :
             {&ScratchAssets::remove, &ScratchAssets::cutOff, &ScratchAssets::garble}) {
            (assets.*damage)(file);
            // Starting from true means that a callback which does not come fails the test as
            // surely as one that reports success.
            worked = true;
            EXPECT_THAT(logOf(attempt), HasSubstr(file));
            EXPECT_FALSE(worked) << file;
            replaceFile(assets / file, whole);
        }
        // With the contents restored, the same action has to work without a word in the log.
        EXPECT_EQ(logOf(attempt), "");
        EXPECT_TRUE(worked) << file;
    }
}

MovieNode clip(std::vector<MovieNode> children = {}) {
    MovieNode node;
    node.children = std::move(children);
    return node;
}

MovieNode placing(const std::string& symbol) {
    MovieNode node;
    node.kind = Kind::Instance;
    node.text = symbol;
    return node;
}

/// A root that places the symbol `prefix`0, which places `prefix`1 so many times, and so on up to
/// `prefix` and `last`.
std::string chainOfSymbols(const std::string& prefix, int last, std::size_t times = 1) {
    // With `times` 2 and `last` 40 the file holds just 41 symbols, but the last of them would be
    // placed two to the power of 40 times.
    MovieFile movie;
    movie.root = clip({placing(prefix + "0")});
    for (int i = 0; i < last; ++i) {
        movie.symbols[prefix + std::to_string(i)] =
            clip(std::vector(times, placing(prefix + std::to_string(i + 1))));
    }
    movie.symbols[prefix + std::to_string(last)] = clip();
    return movie.encode();
}

/// A root with a clip in it, with a clip in it, and so on, so many deep. The writer would go as
/// deep into itself as the clips lie, so the file is pieced together from the writing of one clip.
std::string nestedClips(std::size_t deep) {
    const std::string written = MovieFile().encode();
    // Drops the header line, because its checksum has to be made anew for the longer text.
    const std::string head = written.substr(written.find('\n') + 1);
    const std::size_t begin = head.find(R"("root":)") + 7;
    // From `begin` to `inner` is the opening of a clip up to its list of children; from `inner` to
    // `end` is what closes it. For three clips the text is two openings, one whole clip and two
    // closings. This relies on the writer putting the symbols straight after the root.
    const std::size_t inner = head.find(R"("children":[)") + 12;
    const std::size_t end = head.find(R"(,"symbols")");
    std::string nested = head.substr(0, begin);
    for (std::size_t i = 1; i < deep; ++i) {
        nested += head.substr(begin, inner - begin);
    }
    nested += head.substr(begin, end - begin);
    for (std::size_t i = 1; i < deep; ++i) {
        nested += head.substr(inner, end - inner);
    }
    nested += head.substr(end);
    // The checksum is right for the new text, so the file can be refused for its depth and not as
    // garbled.
    return fmt::format("Larkmoor movie 1 {:016x}\n", checksum(nested)) + nested;
}

/// A root of so many frames that plays, with a part moved by keys on these frames.
std::string keyed(const std::vector<int>& frames, int length) {
    MovieFile movie;
    movie.root = clip({clip()});
    movie.root.length = length;
    movie.root.plays = true;
    for (const int frame : frames) {
        movie.root.children[0].keys.emplace_back().frame = frame;
    }
    return movie.encode();
}

TEST_F(Movies, AMovieThatNestsWithoutEndOrNumbersItsFramesWildlyIsDamaged) {
    MovieFile itself;
    itself.root = clip({placing("Loop")});
    // The symbol holds itself by way of a clip in between, so looking at its direct children alone
    // would miss it.
    itself.symbols["Loop"] = clip({clip({placing("Loop")})});
    MovieFile round;
    round.root = clip({placing("A")});
    round.symbols = {{"A", clip({placing("B")})},
                     {"B", clip({placing("C")})},
                     {"C", clip({clip(), placing("A")})}};
    struct HandMade {
        std::string name;
        std::string file;
        std::string complaint; ///< in the log, beside the file's name; none for one that loads
    };
    // Each limit is tried from both sides. The root counts as a level: `S0` to `S99` make 101
    // levels and are refused, `T0` to `T98` make 100 and load.
    const std::vector<HandMade> movies{
        {"itself", itself.encode(), "the symbol Loop contains itself"},
        {"a round of symbols", round.encode(), "contains itself"},
        {"clips 100000 deep", nestedClips(100000), "more than 100 deep"},
        {"clips 101 deep", nestedClips(101), "more than 100 deep"},
        {"symbols 101 deep", chainOfSymbols("S", 99), "more than 100 deep"},
        {"a key before the first frame", keyed({-3, 5}, 10), "a frame lies outside 1 to 10000"},
        {"and a clip of 2147483647 frames", keyed({-3, INT_MAX}, INT_MAX), "outside 1 to 10000"},
        {"keys out of order", keyed({5, 2}, 10), "keyframes out of order"},
        {"no frames", keyed({}, 0), "a length lies outside 1 to 10000"},
        {"two parts to the power of 40", chainOfSymbols("D", 40, 2), "more than 100000 parts"},
        // As deep and as long as the art may go.
        {"clips 100 deep", nestedClips(100), ""},
        {"symbols 100 deep", chainOfSymbols("T", 98), ""},
        {"the longest clip", keyed({1, 10000}, 10000), ""},
    };
    for (const HandMade& movie : movies) {
        replaceFile(assets / "Hand.movie", movie.file);
        std::shared_ptr<Clip> root;
        const std::string log = logOf([&] {
            root = loadNow(game, assetPath("Hand"));
            // Lets a movie that loaded play for a few frames, so that a complaint made while
            // playing would also be in the log.
            game.wait(0.2);
        });
        if (movie.complaint.empty()) {
            EXPECT_EQ(log, "") << movie.name;
            EXPECT_TRUE(root) << movie.name;
        } else {
            EXPECT_THAT(log, testing::AllOf(HasSubstr("Hand.movie"), HasSubstr(movie.complaint)))
                << movie.name;
            EXPECT_FALSE(root) << movie.name;
        }
    }
}

} // namespace
} // namespace larkmoor
