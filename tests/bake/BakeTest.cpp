/*
 * Bakes small drawings written into a temporary folder and checks the complaints about mistakes
 * and how much is drawn again after a change. A last test shows the baked cell of the real game
 * and measures how far it is from a direct preview of its source. The small tests share one
 * pattern: write files under art, bake, then look at the report, the error or the assets folder.
 */
#include "bake/Oven.hpp"
#include "bake/Preview.hpp"
#include "platform/display/Bitmap.hpp"
#include "support/Support.hpp"

namespace larkmoor::bake {
namespace {

struct Baker : testing::Test {
    void draw(const std::string& file, const std::string& rootAttributes,
              const std::string& body) const {
        replaceFile(folder / "art" / file,
                    "<svg viewBox='0 0 100 100' " + rootAttributes + ">\n" + body + "\n</svg>");
    }
    // Assets and cache stay the same from one call to the next within a test, which is what lets a
    // later bake reuse earlier drawings.
    BakeReport bake() const {
        return bakeFolder(folder / "art", folder / "assets", folder / "cache");
    }

    TempFolder folder;
};

TEST_F(Baker, NamesTheFileAndLineOfAMistake) {
    // With piece present, kit.svg#nothing fails for its missing id and not for a missing file.
    draw("kit.svg", "", "<g id='piece'/>");
    const std::vector<std::pair<std::string, std::string>> mistakes{
        {"<use href='#nothing'/>", "#nothing"},
        {"<use href='kit.svg#nothing'/>", "kit.svg#nothing"},
        {"<use href='lost.svg#piece'/>", "lost.svg"},
        {"<rect fill='url(#nothing)'/>", "#nothing"},
        {"<g id='twin'/><g id='twin'/>", "twin"},
        {"<g data-nmae='typo'/>", "data-nmae"},
        {"<g data-on='NOWHERE'/>", "NOWHERE"},
        {"<g data-name='a' data-length='20000'/>", "20000"},
        {"<g data-name='a' transform='spin(3)'/>", "spin"},
        {"<g data-picture='1'/>", "numbered 0 to 0"},
        {"<g data-movie='../outside'/>", "../outside"},
        {"<g></rect>", "mismatch"},
    };
    for (const auto& [body, complaint] : mistakes) {
        draw("room.svg", "data-movie='Room' data-pictures='Pictures'", body);
        EXPECT_THAT([&] { bake(); }, testing::ThrowsMessage<BakeError>(
                                         AllOf(HasSubstr("room.svg:2:"), HasSubstr(complaint))));
    }
}

TEST_F(Baker, DrawsAgainOnlyWhatAChangeShowsIn) {
    const std::string room =
        "<use data-name='a' href='kit.svg#piece'/><rect data-name='b' width='9' height='9'/>";
    draw("room.svg", "data-movie='Room'", room);
    draw("kit.svg", "", "<circle id='piece' r='5'/>");
    EXPECT_EQ(bake().drawn, 2);

    // Both files change, but neither piece looks different, so nothing is drawn again. The renamed
    // movie must still replace the old one, whose file has to go.
    draw("kit.svg", "", "<circle id='piece' r='5'/><g id='unused'/>");
    draw("room.svg", "data-movie='Renamed'", room);
    EXPECT_EQ(bake().drawn, 0);
    EXPECT_FALSE(exists(folder / "assets/Room.movie"));

    // The new radius shows only in a, so b comes from the cache and the count is 1.
    draw("kit.svg", "", "<circle id='piece' r='6'/>");
    EXPECT_EQ(bake().drawn, 1);
}

TEST_F(Baker, TheCellCutAndStackedAgainLooksLikeItsSource) {
    // At the pictures' own size, so that only the cutting, the light and the compression differ.
    playtest::Playtest game(
        {.dataFolder = folder.path(), .width = 1818, .height = 1023, .start = [] {}});
    const auto pictures = loadNow(game, assetPath("Level01"));
    constexpr std::size_t MUG = 4;
    // The order is the stacking order from back to front. The mug must come last, because it is
    // fetched below as the topmost child.
    for (const std::size_t number : std::array<std::size_t, 7>{0, 1, 7, 5, 6, 3, MUG}) {
        auto& layer = run().stage().addChild(std::make_shared<Bitmap>(STAGE_WIDTH, STAGE_HEIGHT));
        layer.data->draw(*pictures->children().at(number), Matrix::scaling(PICTURE_SCALE));
    }
    DisplayObject& mug = *run().stage().children().back();
    // Turns the mug's bounds from stage units back into pixels of the screenshot.
    const Rect mugPixels =
        Matrix::scaling(1 / PICTURE_SCALE).map(mug.content()->bounds()).rounded();
    const auto source = [](std::vector<std::string> hidden) {
        return preview(PROJECT_FOLDER "/art", PROJECT_FOLDER "/art/scenes/cell.svg",
                       {.hide = std::move(hidden), .width = 1818});
    };

    // The compression alone differs by about 2 to 3; a mug missing from its place, by over 20.
    const Surface withMug = source({});
    EXPECT_LT(difference(game.screenshot(), withMug, withMug.rect()), 2.5);
    EXPECT_LT(difference(game.screenshot(), withMug, mugPixels), 3.5);
    mug.visible = false;
    // With the mug hidden on both sides, this compares the cell drawn behind it. The next check is
    // the counterpart: a missing mug must be noticed by the same measure.
    EXPECT_LT(difference(game.screenshot(), source({"tazza"}), mugPixels), 3);
    EXPECT_GT(difference(game.screenshot(), withMug, mugPixels), 20);
}

} // namespace
} // namespace larkmoor::bake
