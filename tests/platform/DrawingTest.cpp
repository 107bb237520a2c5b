/*
 * Puts shapes, text, bitmaps and effects on a stage, has them painted, and reads the result back
 * as colours, changed rectangles or whole surfaces. The repainting tests keep one Screen alive
 * through a series of changes, update it after each, and compare it with the same stage painted
 * from nothing, either by a second Screen or by Renderer from the flattened display list. What
 * they look for is therefore a stale or missing patch, not a particular picture. The lower-level
 * tests call blur, crossFade, RasterCache, Picture or BitmapData directly and check them against a
 * plain reference or against values small enough to work out by hand.
 */
#include "platform/assets/Loader.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "platform/graphics/Codecs.hpp"
#include "platform/graphics/Effects.hpp"
#include "platform/graphics/Picture.hpp"
#include "platform/graphics/PictureCache.hpp"
#include "platform/graphics/VectorArt.hpp"
#include "platform/render/RasterCache.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Screen.hpp"
#include "support/Support.hpp"

#include <random>

namespace larkmoor {
namespace {

using Drawing = PlatformTest;

// Pixels carry alpha in their top byte, so opaque RED is read from a surface as 0xffff0000, while
// colourAt gives 0xff0000 without the alpha. Expected values below differ in form for that reason.
constexpr Colour RED{0xff0000};
constexpr Colour BLUE{0x0000ff};

// The stage is 800 by 450 units. A screen of 1600 by 1000 fits it at a scale of 2, which takes 900
// rows and leaves a bar of 50 above and below. Rows 0 to 49 are therefore black, row 50 is the
// first of the stage, and pixel (800, 500) is its centre.
TEST_F(Drawing, TheStageIsLetterboxedAndOnlyWhatChangesIsPainted) {
    // The ground reaches 100 units beyond the stage on each side, so a black row 49 also shows
    // that the bars cover what sticks out.
    addBox(stage(), "ground", STAGE_RECT.grown(100), BLUE);
    Container& box = addBox(stage(), "box", {10, 10, 20, 20});
    Screen screen(1600, 1000);
    EXPECT_THAT(screen.update(), ElementsAre(Rect{0, 0, 1600, 1000}));
    EXPECT_EQ(screen.surface().row(49)[0], 0xff000000);
    EXPECT_EQ(screen.surface().row(50)[0], 0xff0000ff);
    EXPECT_EQ(screen.toStage({800, 500}), STAGE_CENTRE);

    // Time passing is not a change: with nothing altered on the stage the list of painted
    // rectangles has to be empty.
    game.wait(1);
    EXPECT_THAT(screen.update(), IsEmpty());
    box.x += 5;
    // The box covered pixels 20 to 60 across and now covers 30 to 70. Both places need painting,
    // so the rectangle runs from 20 to 70, 50 wide. Down the screen it starts at 50 + 2 * 10 = 70
    // and is 40 high.
    EXPECT_THAT(screen.update(), ElementsAre(Rect{20, 70, 50, 40}));

    // A portrait sliding in over the end of a banner is painted apart from it.
    Container& banner = addBox(stage(), "banner", {50, 380, 600, 60});
    Container& portrait = addBox(stage(), "portrait", {700, 20, 90, 420});
    // This update takes in the two new boxes, so that the next one reports their movement alone.
    screen.update();
    banner.y -= 2;
    portrait.x -= 80;
    double painted = 0;
    for (const Rect& rect : screen.update()) {
        painted += rect.width * rect.height;
    }
    // Painted apart, the banner needs 600 by 62 units and the portrait 170 by 420, together 108600
    // units or 434400 pixels. One rectangle round both would be 740 by 420 units, which is 1243200
    // pixels. The limit of 576000 lies between the two.
    EXPECT_LT(painted, 0.4 * 1600 * 900);
}

// Two red pieces share the slanted edges of one triangle: the first is the triangle, the second
// the square with the triangle left out. Where an edge crosses a pixel, each piece covers part of
// it, and blending two halves over black gives only 0.5 + 0.5 * 0.5 = 0.75 of full red. The count
// at the end fails on a single such pixel.
TEST_F(Drawing, ShapesCutAlongOneLineMeetWithoutASeam) {
    const Path triangle = Path().polygon({{20.3, 10.1}, {90.7, 33.3}, {41.5, 88.8}});
    const Rect square{0, 0, 100, 100};
    stage().addChild(std::make_shared<Shape>(square, RED)).cutTo(triangle);
    EXPECT_EQ(colourAt(50, 40), RED.rgb);
    EXPECT_EQ(colourAt(5, 5), BLACK.rgb);

    Shape& around = stage().addChild(std::make_shared<Shape>(square, RED));
    // The triangle and the square are in one path, so the triangle becomes a hole. The hole counts
    // for touches as well as for painting.
    around.cutTo(Path(triangle).rect(square));
    EXPECT_FALSE(around.touches({50, 40}));
    const Surface shown = game.screenshot().cropped(square);
    EXPECT_EQ(std::ranges::count(shown.pixels(), 0xffff0000), 100 * 100);
}

// Applies 120 random changes to random children and after each compares the long-lived screen with
// a whole repaint. Changes pile up from step to step, so combinations such as a glow on a turned,
// half-clear object under a window come up without being listed.
TEST_F(Drawing, OnceStillAfterAnyChangesTheScreenEqualsOneDrawnAfresh) {
    Clip& root = stage().addChild(loadNow(game, assetPath("Clips")));
    const auto solid = std::make_shared<Bitmap>(300, 200);
    solid->data->fill(solid->data->rect(), RED);
    root.addChild(solid);
    root.addChild(std::make_shared<TextField>(TextStyle{.size = 30, .colour = WHITE}))
        .setText("Larkmoor");
    addBox(root, "box", {200, 150, 200, 100}, BLUE);

    Random& random = run().random();
    // Several changes choose from a few values so that they often return to a plain state: alpha
    // is 0, 0.5 or 1, rotation 0, 45 or 90 degrees, and rotationY 0 or 30. Visibility, glow and
    // window are toggled, so leaving a state is tested as well as entering it.
    const std::vector<std::function<void(DisplayObject&)>> changes{
        [&](DisplayObject& it) {
            it.moveTo({random.real() * 300, random.real() * 200});
        },
        [&](DisplayObject& it) { it.alpha = random.below(3) / 2.0; },
        [&](DisplayObject& it) { it.rotation = random.below(3) * 45; },
        [&](DisplayObject& it) { it.rotationY = random.below(2) * 30; },
        [&](DisplayObject& it) { it.setScale(0.5 + random.real()); },
        [](DisplayObject& it) { it.visible = !it.visible; },
        [](DisplayObject& it) { it.raise(); },
        [](DisplayObject& it) {
            it.glow = it.glow ? std::nullopt : std::optional(Glow{RED, 9});
        },
        [](DisplayObject& it) {
            it.window = it.window ? std::nullopt : std::optional(Rect{5, 5, 90, 60});
        },
    };
    Screen screen(960, 540); // large enough to be painted in bands
    for (int step = 0; step < 120; ++step) {
        // The reference is bound to the child itself, not to its index, so it stays on the same
        // object when raise changes the order of the children.
        DisplayObject& object =
            *root.children()[std::size_t(random.below(int(root.children().size())))];
        changes[std::size_t(random.below(int(changes.size())))](object);
        screen.update();
        screen.update(); // what moved is painted quickly, and then properly once it rests
        // Painted whole, straight from the list, on this thread alone.
        Surface afresh(960, 540);
        // The view has to match the one the screen uses, the whole stage fitted to 960 by 540 at a
        // scale of 1.2 and snapped to pixels. Otherwise the edges would differ even where the
        // repainting is right.
        const View view{.toPixels = Matrix::fitting(STAGE_RECT, afresh.rect()),
                        .area = afresh.rect(),
                        .snapToPixels = true};
        Renderer().draw(flatten(stage(), view), afresh, afresh.rect(), BLACK);
        // ASSERT stops at the first bad step. The state carries over, so later steps would mostly
        // repeat the same failure, and the step number tells which change brought it on.
        ASSERT_LT(difference(screen.surface(), afresh, afresh.rect()), 0.002) << "step " << step;
    }
}

// A path that is an upright rectangle can be treated as its bounds, and an opaque one lets the
// painting beneath be left out. A wrong yes would lose part of the picture, so shapes that come
// close are tried too.
TEST(Path, OnlyAnUprightRectangleIsOneAndOnlyASolidOneHidesWhatIsUnderIt) {
    const Rect rect{10, 20, 30, 40};
    EXPECT_EQ(Path().rect(rect).uprightRect(), rect);
    // The same rectangle, drawn from its bottom right corner and closed by repeating the first
    // point. Neither the starting corner nor the fifth point may matter.
    EXPECT_EQ(Path().polygon({{40, 60}, {10, 60}, {10, 20}, {40, 20}, {40, 60}}).uprightRect(),
              rect);
    // In turn: a square standing askew, rounded corners, a circle, a triangle with two upright
    // sides, and two rectangles in one path. Each has bounds that cover more than the shape
    // itself.
    for (const Path& other :
         {Path().polygon({{0, 0}, {10, 5}, {5, 15}, {-5, 10}}), Path().roundedRect(rect, 4),
          Path().circle({5, 5}, 5), Path().polygon({{0, 0}, {10, 0}, {10, 10}}),
          Path().rect(rect).rect({0, 0, 5, 5})}) {
        EXPECT_FALSE(other.uprightRect().has_value());
    }
    const auto fill = [&](Colour colour) {
        return VectorArt({{.path = Path().rect(rect), .paint = colour}}).isOpaque();
    };
    EXPECT_TRUE(fill(BLUE));
    EXPECT_FALSE(fill({.rgb = 0x0000ff, .alpha = 0.5}));
}

// During the fade only the veil's alpha changes, so what lies beneath it can be kept from frame to
// frame. The test then moves something beneath and finally removes the veil, the two moments at
// which a kept picture would be out of date.
TEST_F(Drawing, AFadeOverAStillRoomKeepsTheRoomTrueWhenItChanges) {
    addBox(stage(), "ground", STAGE_RECT, BLUE);
    Container& item = addBox(stage(), "item", {100, 100, 80, 60}, RED);
    addBox(stage(), "shelf", {300, 200, 200, 40}, WHITE);
    Container& veil = addBox(stage(), "veil", STAGE_RECT, BLACK);
    veil.alpha = 0;
    Screen screen(800, 450);
    screen.update();
    // A new Screen has nothing kept from earlier frames, so its first update paints the stage as
    // it is now and serves as the reference.
    const auto check = [&](const std::string& what) {
        Screen afresh(800, 450);
        afresh.update();
        EXPECT_LT(difference(screen.surface(), afresh.surface(), afresh.surface().rect()), 0.0001)
            << what;
    };
    for (const double alpha : {0.2, 0.4, 0.6}) {
        veil.alpha = alpha;
        screen.update();
        check("veil at " + std::to_string(alpha));
    }
    // Both changes fall into one frame. Mixing the veil with the room as it was before would leave
    // the item at 100 instead of 140.
    item.x += 40; // under the veil, in the middle of the fade
    veil.alpha = 0.7;
    screen.update();
    check("item moved");
    stage().removeChild(veil);
    screen.update();
    check("veil gone");
}

TEST_F(Drawing, APictureFadingOverAnotherIsMixedWithItAsIfPaintedOverIt) {
    // A chequer of 32 by 18 random colours. Nearly every square differs from its counterpart in
    // the other picture, so a wrong share in the mixture shows over the whole stage. The seed
    // fixes the picture: 1 and 2 give the same two in both rounds.
    const auto squares = [](std::uint32_t seed) {
        std::mt19937 random(seed);
        auto data = std::make_shared<BitmapData>(STAGE_WIDTH, STAGE_HEIGHT);
        for (double x = 0; x < STAGE_WIDTH; x += 25) {
            for (double y = 0; y < STAGE_HEIGHT; y += 25) {
                data->fill({x, y, 25, 25}, Colour{std::uint32_t(random() & 0xffffff)});
            }
        }
        return std::make_shared<Bitmap>(data);
    };
    // The picture fades over the lowest picture, or over a still room of two.
    for (const bool onARoom : {false, true}) {
        game.restart();
        stage().addChild(squares(1));
        if (onARoom) {
            addBox(stage(), "shelf", {100, 100, 200, 30}, BLUE);
        }
        DisplayObject& fading = stage().addChild(squares(2));
        // The badge lies above the fading picture, so the mixture must not be laid over what comes
        // after it in the list.
        addBox(stage(), "badge", {310, 205, 60, 40}, RED);
        Screen screen(800, 450);
        for (const double alpha : {0.0, 0.3, 0.8}) {
            fading.alpha = alpha;
            screen.update();
            Surface painted(800, 450);
            const View view{.toPixels = Matrix::fitting(STAGE_RECT, painted.rect()),
                            .area = painted.rect(),
                            .snapToPixels = true};
            Renderer().draw(flatten(stage(), view), painted, painted.rect(), BLACK);
            // The allowance is much wider than the 0.0001 of the neighbouring tests, because here
            // two different calculations are compared and their rounding may differ.
            EXPECT_LT(difference(screen.surface(), painted, painted.rect()), 0.6)
                << (onARoom ? "on a room" : "on a picture") << " at " << alpha;
        }
    }
}

/// Pixels that are never decoded in time.
class SlowPixels : public Paintable {
public:
    Rect bounds() const override { return {0, 0, 100, 100}; }
    // cairo_paint fills whatever the current clip allows, not just the bounds given above, so the
    // caller's clip decides how far the red reaches. Painting works although isDecoding stays
    // true, which lets the frame be finished in the end.
    void paint(Painter& painter, const PaintOptions& /*options*/) const override {
        painter.setColour(RED);
        cairo_paint(painter.cairo());
    }
    bool isDecoding() const override { return true; }
};

class SlowPicture : public DisplayObject {
public:
    std::shared_ptr<const Paintable> content() const override { return art; }
    Rect bounds() const override { return art->bounds(); }
    std::shared_ptr<const Paintable> art = std::make_shared<SlowPixels>();
};

// The picture reports that it is decoding for ever, so a screen that waited for it would stand
// still. The screen may skip some frames, but has to paint after fewer than 20.
TEST_F(Drawing, AFrameThatWouldWaitForDecodingIsPutOffAFewTimesAtMost) {
    addBox(stage(), "ground", STAGE_RECT, BLUE);
    Screen screen(800, 450);
    screen.update();
    stage().addChild(std::make_shared<SlowPicture>());
    int putOff = 0;
    while (screen.update(Screen::Decoding::PutOff).empty()) {
        // An empty list may mean that nothing changed or that the frame was put off. isPuttingOff
        // tells the two apart, and without this check a picture that was overlooked would pass for
        // a delayed one.
        ASSERT_TRUE(screen.isPuttingOff());
        ASSERT_LT(++putOff, 20);
    }
    EXPECT_GT(putOff, 0);
    EXPECT_FALSE(screen.isPuttingOff());
    // This screen shows the stage at a scale of 1, so pixel (50, 50) lies in the middle of the
    // slow picture.
    EXPECT_EQ(screen.surface().row(50)[50], 0xffff0000);
    EXPECT_THAT(screen.update(Screen::Decoding::PutOff), IsEmpty()); // and then it stands still
}

TEST_F(Drawing, AnOpaquePictureCutToAWindowHidesWhatLiesBehindItOnlyWithinTheWindow) {
    Container& behind = addBox(stage(), "behind", {280, 120, 60, 40}, BLUE);
    Container& holder = stage().addChild(std::make_shared<Container>());
    const auto solid = std::make_shared<Bitmap>(400, 300);
    solid->data->fill(solid->data->rect(), RED);
    holder.addChild(solid);
    // The half units leave the pixels along the window's edge partly covered. What is behind still
    // shows through in column 300, so that column must not count as hidden.
    holder.window = Rect{100.5, 100.5, 200, 100};

    Screen screen(800, 450);
    screen.update();
    // The box is 60 wide. At 285 and 290 it crosses the edge at 300.5 and part of it shows; at 120
    // it lies wholly behind the red, and its old place has to be cleared.
    for (const double x : {285, 290, 120}) { // across the window's edge, and then within it
        behind.moveTo({x, 120});
        screen.update();
        Screen afresh(800, 450);
        afresh.update();
        EXPECT_LT(difference(screen.surface(), afresh.surface(), afresh.surface().rect()), 0.0001)
            << x;
    }
}

TEST_F(Drawing, EffectsOnAnObject) {
    using Effect = void (*)(Container&);
    // Each case gives an effect, then the colour at (120, 120), inside the red box, and at (99,
    // 120), one pixel to the left of it. A mask of alpha 0.2 leaves 0.2 * 255 = 51 = 0x33 of red
    // and 204 = 0xcc of blue. A green offset of 170 adds 0xaa. Window and mask are placed in the
    // box's own coordinates.
    const std::vector<std::tuple<Effect, std::uint32_t, std::uint32_t>> insideAndBeside{
        {[](Container& it) { it.blend = Blend::Add; }, 0xff00ff, 0x0000ff},
        {[](Container& it) {
             it.window = Rect{0, 0, 10, 10};
         },
         0x0000ff, 0x0000ff},
        {[](Container& it) {
             it.mask = std::make_shared<Shape>(Rect{0, 0, 90, 90}, Colour{0, 0.2});
         },
         0x3300cc, 0x0000ff},
        {[](Container& it) { it.colourTransform = ColourTransform{.greenOffset = 170}; }, 0xffaa00,
         0x0000ff},
        {[](Container& it) {
             it.glow = Glow{Colour{0x00ff00}, 5};
         },
         0xff0000, 0x00a35c},
        {[](Container& it) { it.scaleX = -1; }, 0x0000ff, 0xff0000},
    };
    for (const auto& [effect, inside, beside] : insideAndBeside) {
        // The ground of each round covers the stage, so the boxes of earlier rounds need not be
        // removed.
        addBox(stage(), "ground", STAGE_RECT, BLUE);
        effect(addBox(stage(), "box", {100, 100, 40, 40}, RED));
        EXPECT_EQ(std::pair(colourAt(120, 120), colourAt(99, 120)), std::pair(inside, beside));
    }
}

// The radius is 50, so the stops at 0.1 and 0.9 lie 5 and 45 units from the centre. Inside the
// first the colour is plain red, and at 47, past the last, plain blue. The point (140, 140) is
// about 56.6 away and outside the circle.
TEST_F(Drawing, AGradientRunsFromStopToStop) {
    stage()
        .addChild(std::make_shared<Shape>())
        .fill(Path().circle({100, 100}, 50),
              Gradient{Gradient::Kind::Radial, {100, 100}, {150, 100}, {{0.1, RED}, {0.9, BLUE}}});
    EXPECT_EQ(colourAt(100, 100), 0xff0000U);
    EXPECT_EQ(colourAt(100, 147), 0x0000ffU);
    EXPECT_EQ(colourAt(140, 140), 0U);
}

// The door turns about its left edge, which lies on the centre line of the stage. Its right edge
// comes to 200 * cos 60 = 100 units across and 173.2 deep, which gives a shrink of 768 / 941.2 =
// 0.816. The upper right corner therefore lands near (481.6, 143.4).
TEST_F(Drawing, WhatTurnsAwayShrinksTowardTheVanishingPoint) {
    Container& door = addBox(stage(), "door", {400, 125, 200, 200}, RED);
    door.turnAbout(Axis::Y, -60); // its right edge swings away
    const double shrink = 768 / (768 + 200 * std::sin(toRadians(60)));
    const Point corner = door.toStage().map(Point{200, 0});
    EXPECT_NEAR(distance(corner, STAGE_CENTRE + Point{100, -100} * shrink), 0, 1e-6);
    // The way back has to undo the perspective too, or points on a turned object would be
    // misplaced.
    EXPECT_NEAR(distance(door.fromStage(corner), {200, 0}), 0, 1e-6);

    EXPECT_EQ(colourAt(402, 128), 0xff0000U);
    // Just inside the corner is red, and the point five pixels higher is empty: the painting
    // follows the same slant as the mapping.
    EXPECT_EQ(colourAt(int(corner.x) - 2, int(corner.y) + 2), 0xff0000U);
    EXPECT_EQ(colourAt(int(corner.x) - 2, int(corner.y) - 3), 0U);
}

TEST_F(Drawing, APlainCopyOfAPictureSharesItsPixelsUntilItIsChanged) {
    std::shared_ptr<Bitmap> badge;
    loadPicture(assetPath("badge.png"), {this, [&](auto arrived) { badge = arrived; }});
    // The picture arrives through the callback, and badge is null until then.
    game.wait(LOAD_SECONDS);
    EXPECT_EQ(badge->bounds(), (Rect{0, 0, 80, 40}));
    EXPECT_EQ(badge->content()->bounds(), (Rect{20, 0, 60, 40})) << "the clear part is not kept";

    BitmapData copy(STAGE_WIDTH, STAGE_HEIGHT);
    copy.draw(*badge, Matrix::scaling(PICTURE_SCALE));
    EXPECT_EQ(copy.picture()->pixels(), badge->data->picture()->pixels());
    // The pixels are shared at this point, so the fill must give the copy its own before it
    // writes. The original's pixel is read afterwards to show that it was left alone.
    copy.fill(STAGE_RECT, RED);
    EXPECT_EQ(badge->data->pixel(30, 10), 0xffff00ff);

    // A picture that a rounding takes less than a pixel over the edge is still shared; one that
    // goes further is cut there.
    for (const auto& [over, shared] : {std::pair{0.2, true}, std::pair{5.0, false}}) {
        BitmapData atTheEdge(STAGE_WIDTH, STAGE_HEIGHT);
        // Places the picture so that its lower edge lies exactly `over` units below the stage's:
        // 0.2 is forgiven, 5 is not.
        const double top = STAGE_HEIGHT - badge->bounds().height * PICTURE_SCALE + over;
        atTheEdge.draw(*badge, Matrix::translation({0, top}) * Matrix::scaling(PICTURE_SCALE));
        EXPECT_EQ(atTheEdge.picture()->pixels() == badge->data->picture()->pixels(), shared)
            << over;
    }
}

// Four pixels are enough to follow by hand. The source is red, red, red, clear, and the mask lets
// pixels 1 and 3 through.
TEST_F(Drawing, BitmapsCopyMaskAndBlur) {
    BitmapData source(4, 1, BitmapData::COARSE);
    source.fill({0, 0, 3, 1}, RED);
    BitmapData mask(4, 1, BitmapData::COARSE);
    mask.setPixel(1, 0, 0xff00ff00);
    mask.setPixel(3, 0, 0xff00ff00);
    const auto onBlue = [](const std::function<void(BitmapData&)>& work) {
        BitmapData target(4, 1, BitmapData::COARSE);
        target.fill(target.rect(), BLUE);
        work(target);
        return std::vector{target.pixel(0, 0), target.pixel(1, 0), target.pixel(2, 0),
                           target.pixel(3, 0)};
    };
    constexpr Pixel R = 0xffff0000;
    constexpr Pixel B = 0xff0000ff;
    // copy replaces pixels, clear ones included: source pixels 2 and 3 go to 1 and 2, so the blue
    // at 2 becomes 0. Drawing through the mask blends instead, and at pixel 3 the clear source
    // leaves the blue.
    EXPECT_THAT(onBlue([&](BitmapData& it) {
                    it.copy(source, {2, 0, 2, 1}, {1, 0});
                }),
                ElementsAre(B, R, 0, B));
    EXPECT_THAT(onBlue([&](BitmapData& it) { it.drawThrough(source, {}, mask, {}); }),
                ElementsAre(B, R, B, B));
    // The target is red, red, red, blue before the blur. A box of 3 takes one neighbour on each
    // side, so pixel 2 is two parts red to one blue, 0xaa and 0x55. Pixel 3 counts itself twice at
    // the edge and comes out the other way round.
    EXPECT_THAT(onBlue([&](BitmapData& it) {
                    it.draw(source);
                    it.blur(3);
                }),
                ElementsAre(R, R, 0xffaa0055, 0xff5500aa));
}

TEST(Blur, EveryPixelIsTheAverageOfItsNeighboursEachWay) {
    // Sizes that the rows' bands do not divide, and a box wider than the picture.
    for (const auto& [width, height, boxWidth] :
         {std::tuple{37, 21, 5.0}, std::tuple{9, 13, 100.0}}) {
        std::mt19937 random(7);
        Surface surface(width, height);
        std::ranges::generate(surface.pixels(), [&] { return Pixel(random()); });
        // blur works in place, so the reference needs the pixels as they were.
        const std::vector<Pixel> before(surface.pixels().begin(), surface.pixels().end());

        const int radius = int(boxWidth / 2);
        // Averages the 2 * radius + 1 pixels that `at` points to, each byte by itself. The
        // division is done as a multiplication by a rounded-down share of 65536, and the test asks
        // for equal bytes, so blur has to round likewise. For five pixels of 255 the share is
        // 13107, and 1275 * 13107 + 0x8000, shifted by 16, is 255 again.
        const auto average = [&](const std::vector<Pixel>& from, auto at) {
            Pixel result = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                std::uint64_t sum = 0;
                for (int i = -radius; i <= radius; ++i) {
                    sum += from[std::size_t(at(i))] >> shift & 0xff;
                }
                const unsigned share = 65536 / unsigned(2 * radius + 1);
                result |= Pixel((sum * share + 0x8000) >> 16) << shift;
            }
            return result;
        };
        std::vector<Pixel> across(before.size());
        std::vector<Pixel> expected(before.size());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The index is clamped, so the edge pixel is repeated beyond the edge: with a
                // radius of 2, column 0 averages columns 0, 0, 0, 1 and 2. The rows are rounded to
                // bytes before the columns are averaged from them.
                across[std::size_t(y * width + x)] = average(
                    before, [&](int i) { return y * width + std::clamp(x + i, 0, width - 1); });
            }
        }
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                expected[std::size_t(y * width + x)] = average(
                    across, [&](int i) { return std::clamp(y + i, 0, height - 1) * width + x; });
            }
        }
        blur(surface, boxWidth);
        EXPECT_TRUE(std::ranges::equal(surface.pixels(), expected)) << width << "x" << height;
    }
}

// isMoving asks whether an item's size is new since the last frame, and trim ends a frame by
// telling the cache what was in it. The question therefore has to come before the trim of the same
// frame.
TEST_F(Drawing, APictureThatGrowsFrameAfterFrameIsNotMadeAgainEveryOtherFrame) {
    Surface surface(40, 40);
    std::ranges::fill(surface.pixels(), 0xff808080);
    const auto picture = Picture::trimmed(surface, {0, 0, 40, 40});
    const auto at = [&](double scale) {
        DrawItem item;
        item.box = {0, 0, std::ceil(40 * scale), std::ceil(40 * scale)};
        item.projection.matrix = Matrix::scaling(scale);
        item.content = picture;
        return item;
    };
    RasterCache cache;
    cache.get(at(1));
    cache.trim({at(1)});
    EXPECT_FALSE(cache.isMoving(at(1)));
    // It grows: each frame draws it straight, at a size at which no pixels are held.
    for (const double scale : {1.1, 1.2, 1.3}) {
        EXPECT_TRUE(cache.isMoving(at(scale))) << scale;
        cache.trim({at(scale)});
    }
    EXPECT_FALSE(cache.isMoving(at(1.3))) << "it has stopped";
    // The same picture at two sizes at once, each still.
    cache.get(at(1.3));
    // One picture at two sizes could look like a picture that keeps changing size. Both sizes were
    // in the last frame, so neither counts as moving.
    cache.get(at(0.5));
    cache.trim({at(1.3), at(0.5)});
    EXPECT_FALSE(cache.isMoving(at(0.5)));
    EXPECT_FALSE(cache.isMoving(at(1.3)));
}

TEST(Surface, ALargeOneStartsClearEvenWhereOneWasJustLetGoOf) {
    for (const auto& [width, height] : {std::pair{1024, 512}, std::pair{1000, 500}}) {
        {
            // The white surface is let go of at the end of this block, just before the next is
            // made, so that its memory may be handed out again. The second round asks for a
            // slightly smaller surface than the one released.
            const Surface used(1024, 512);
            std::ranges::fill(used.pixels(), 0xffffffff);
        }
        const Surface fresh(width, height);
        EXPECT_EQ(std::ranges::count(fresh.pixels(), 0u), width * height) << width;
    }
}

TEST(CrossFade, EachChannelIsWhatPaintingOneOverTheOtherGives) {
    std::mt19937 random(3);
    const auto noise = [&](int width, int height) {
        Surface surface(width, height);
        // The alpha byte is forced to full, because the comparison is of two opaque pictures.
        std::ranges::generate(surface.pixels(), [&] { return Pixel(random() | 0xff000000); });
        return surface;
    };
    // Rows of a length that the lanes do not divide, and surfaces placed apart.
    const Surface under = noise(41, 9);
    const Surface over = noise(30, 12);
    // The area lies within both pictures: `under` covers 41 by 9 from the origin, and `over`,
    // moved by (5, -2), covers columns 5 to 34 and rows -2 to 9.
    const Rect area{7, 3, 23, 5};
    for (const double alpha : {0.0, 0.25, 0.5, 1.0}) {
        Surface painted(41, 12);
        {
            Painter painter(painted);
            painter.setSource(under, {});
            cairo_paint(painter.cairo());
            painter.setSource(over, {5, -2});
            cairo_paint_with_alpha(painter.cairo(), alpha);
        }
        Surface mixed(41, 12);
        crossFade({under, {}}, {over, {5, -2}}, alpha, mixed, area);
        int worst = 0;
        for (int y = int(area.y); y < int(area.bottom()); ++y) {
            for (int x = int(area.x); x < int(area.right()); ++x) {
                for (int shift = 0; shift < 32; shift += 8) {
                    const auto channel = [&](const Surface& it) {
                        return int(it.row(y)[std::size_t(x)] >> shift & 0xff);
                    };
                    worst = std::max(worst, std::abs(channel(painted) - channel(mixed)));
                }
            }
        }
        // A difference of one step in a channel is allowed for rounding, at each alpha including
        // the ends 0 and 1.
        EXPECT_LE(worst, 1) << alpha;
        // Row 2 is the one just above the area, and the surface started clear.
        EXPECT_EQ(mixed.row(2)[7], 0u) << "nothing is written outside the area";
    }
}

// At scale 1 each pixel drawn stands for 8 by 8 of the source, at 0.5 for 16 by 16. A fine chequer
// must come out as even grey, which picking a few source pixels would not ensure. The picture in
// two halves must keep its sharp edge, which fails if the averaging reaches into a neighbour's
// pixels or is shifted.
TEST_F(Drawing, APictureDrawnMuchSmallerIsAveragedOverAllItsPixelsInPlace) {
    constexpr int SIDE = 64;
    const auto drawnAtOneEighth = [](const std::function<Pixel(int, int)>& look, double scale) {
        Surface source(SIDE, SIDE);
        const auto pixels = source.pixels();
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                pixels[std::size_t(y * SIDE + x)] = look(x, y);
            }
        }
        const Picture picture(std::make_shared<Pixels>(source), {0, 0, 8, 8}, true);
        Surface target(8, 8);
        Painter painter(target);
        painter.transform(Matrix::scaling(scale));
        picture.paint(painter, {});
        return target;
    };
    constexpr Pixel WHITE_PIXEL = 0xffffffff;
    constexpr Pixel BLACK_PIXEL = 0xff000000;
    for (const double scale : {1.0, 0.5}) {
        const Surface checks = drawnAtOneEighth(
            [](int x, int y) { return (x + y) % 2 == 0 ? WHITE_PIXEL : BLACK_PIXEL; }, scale);
        const Surface halves = drawnAtOneEighth(
            [](int x, int) { return x < SIDE / 2 ? WHITE_PIXEL : BLACK_PIXEL; }, scale);
        const int drawn = int(8 * scale);
        for (int y = 0; y < drawn; ++y) {
            for (int x = 0; x < drawn; ++x) {
                EXPECT_NEAR(double(checks.row(y)[std::size_t(x)] & 0xff), 127.5, 2)
                    << "scale " << scale << " at " << x << ", " << y;
                EXPECT_EQ(halves.row(y)[std::size_t(x)], x < drawn / 2 ? WHITE_PIXEL : BLACK_PIXEL)
                    << "scale " << scale << " at " << x << ", " << y;
            }
        }
    }
}

// Each entry is an 8 by 8 picture that is given 8 << 20, or 8 MiB, as its size, so 40 of them
// stand for 320 MiB without using it. The vector keeps them alive, so falling within the budget
// cannot come from their being destroyed.
TEST_F(Drawing, DecodedPicturesStayWithinTheirBudget) {
    const auto webp = std::make_shared<const std::string>(encodeWebp(Surface(8, 8)));
    std::vector<std::shared_ptr<const Pixels>> rooms;
    for (int i = 0; i < 40; ++i) {
        run().pictures().prefetch(
            rooms.emplace_back(std::make_shared<Pixels>(webp, "room", 8 << 20)));
    }
    EXPECT_EQ(run().pictures().bytes(), PictureCache::BUDGET);
    // The first one asked for is also the oldest. Whether or not its pixels were kept, decoded has
    // to deliver them.
    EXPECT_EQ(run().pictures().decoded(rooms.front()).width(), 8);
}

TEST_F(Drawing, TextWrapsAndShrinksInEveryScriptAndSaysWhenItCannot) {
    Clip& root = stage().addChild(loadNow(game, assetPath("Scripts")));
    ASSERT_EQ(game.texts().size(), 6U);
    for (const TextField* field : game.texts()) {
        const Rect ink = field->content()->bounds();
        EXPECT_TRUE(field->fits()) << field->name;
        // Ink may stand out of the field by up to 3 units, since glyphs can overhang their line.
        EXPECT_TRUE(field->bounds().grown(3).contains(ink)) << field->name;
        EXPECT_GT(ink.height, 40) << field->name << " should wrap";
    }

    auto& field = root.child<TextField>("ar");
    field.setText("سلام");
    // Arabic runs from right to left, so a short line has to touch the right side of the field.
    EXPECT_NEAR(field.content()->bounds().right(), field.bounds().right(), 4)
        << "starts at the right";
    // The code point is from a private use area, for which no script defines a glyph. fits is
    // false here although the text is short, so it tells of missing characters as well as of lack
    // of room.
    field.setText("a private character: \U000F0123");
    EXPECT_FALSE(field.fits());
    // Two hundred letters without a space offer no place to wrap.
    field.setText(std::string(200, 'W'));
    EXPECT_FALSE(field.fits());
}

TEST_F(Drawing, AKoreanFullStopSitsOnTheLineOfTheLettersBeforeIt) {
    game.device().device.language = "ko";
    stage()
        .addChild(
            std::make_shared<TextField>(TextStyle{.font = "Vollkorn", .size = 80, .colour = WHITE}))
        .setText("한      .");
    const Surface shown = game.screenshot();
    // The lowest row of ink in each of the two runs of inked columns.
    std::vector<std::pair<int, int>> bottoms; // first column, lowest row
    bool inRun = false;
    for (int x = 0; x < shown.width(); ++x) {
        // Rows are numbered downwards, so the last inked row found is the lowest. A column without
        // ink keeps -1 and ends the run.
        int lowest = -1;
        for (int y = 0; y < shown.height(); ++y) {
            if ((shown.row(y)[std::size_t(x)] & 0xffffff) != 0) {
                lowest = y;
            }
        }
        if (lowest >= 0 && !inRun) {
            bottoms.emplace_back(x, lowest);
        } else if (lowest >= 0) {
            bottoms.back().second = std::max(bottoms.back().second, lowest);
        }
        inRun = lowest >= 0;
    }
    // A syllable may itself fall into several runs, so there can be more than two. The first
    // belongs to the syllable and the last to the stop.
    ASSERT_GE(bottoms.size(), 2U);
    EXPECT_NEAR(bottoms.back().second, bottoms.front().second, 8)
        << "the stop of a Latin font stands off the foot of the Hangul";
}

} // namespace
} // namespace larkmoor
