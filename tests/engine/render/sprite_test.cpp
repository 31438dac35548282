/*
 * Photographs sprites and overlays and checks where colours land, how many pixels they cover and
 * what lies on top. World sprites are placed in units about the middle of the screen, while
 * overlays paint through a Painter whose origin is the lower left corner with y upwards. Bitmaps
 * and photographs count rows from the top, so expected rectangles are flipped against painted
 * ones.
 */
#include "engine/render/painter.h"
#include "tests/engine/render/stage.h"

namespace tamberlode {
namespace {

using colors::kBlack;
using colors::kRed;
using colors::kWhite;
using Sprites = Stage;

TEST_F(Sprites, StandUprightAboutTheirPivotAndAreTinted) {
    Bitmap picture(40, 20, kWhite);
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 5; ++y) picture.Set(x, y, kRed);
    }
    auto& renderer = Add<SpriteRenderer>({10, 30, 0});
    renderer.transform().localScale = Vector3::Uniform(SpriteRenderer::kPixelsPerUnit);
    renderer.sprite = Sprite::Create(Texture::Create(picture));
    // The pivot is a fraction measured from the lower left. A quarter of 40 is 10, so the left
    // edge lies at 10 - 10 = 0, column 100. The lower edge lies at y 30, row 70, and the 20 rows
    // above it start at row 50.
    renderer.sprite->pivot = {0.25f, 0};
    EXPECT_EQ(BoundsOf(Photograph(), kWhite), (Rect{100, 50, 40, 20}));
    EXPECT_EQ(BoundsOf(Photograph(), kRed), (Rect{100, 50, 10, 5}));

    camera.backgroundColor = kBlue;
    renderer.color = {1, 1, 0, 0.5f};
    // The tint leaves red as red, and half alpha mixes it evenly with the blue background.
    EXPECT_THAT(Photograph().Get(105, 52), LooksLike({0.5f, 0, 0.5f}));
}

// Each step sets a stronger criterion against the one before: age favours green, distance red,
// order green, layer red. Disabling a renderer and deactivating an object both remove the sprite.
TEST_F(Sprites, AreOrderedByLayerThenOrderThenDistanceThenAge) {
    auto& red = AddSquare(kRed);
    auto& green = AddSquare(kGreen);
    EXPECT_THAT(Center(), LooksLike(kGreen));
    red.transform().offset.z = -1;
    EXPECT_THAT(Center(), LooksLike(kRed));
    green.sortingOrder = 1;
    EXPECT_THAT(Center(), LooksLike(kGreen));
    red.sortingLayer = 1;
    EXPECT_THAT(Center(), LooksLike(kRed));
    red.SetEnabled(false);
    EXPECT_THAT(Center(), LooksLike(kGreen));
    green.object().SetActive(false);
    EXPECT_THAT(Center(), LooksLike(kBlack));
}

TEST_F(Sprites, ATurningCardShowsOneSideAtATimeUndistorted) {
    SceneObject& card = SceneObject::Create("Card");
    card.transform().localScale = {2, 2.75f, 0.1f};
    auto& face = AddSquare(kRed);
    auto& back = AddSquare(kBlue);
    for (auto* side : {&face, &back}) {
        // The inverse scales cancel the card's, so both sides measure 40 x 40 in the world. They
        // share one plane, which leaves the facing alone to decide which is seen.
        side->object().SetParent(&card, false);
        side->transform().localScale = {1 / 2.0f, 1 / 2.75f, 1};
    }
    back.transform().SetLocalEuler({0, 180, 0});

    // The width follows the cosine of the angle: at 60 degrees 40 * 0.5 = 20, centred on column
    // 100. Past 90 degrees the other side appears.
    const struct {
        float angle;
        Color seen;
        Color hidden;
        Rect bounds;
    } cases[] = {{0, kRed, kBlue, {80, 80, 40, 40}},
                 {60, kRed, kBlue, {90, 80, 20, 40}},
                 {120, kBlue, kRed, {90, 80, 20, 40}},
                 {180, kBlue, kRed, {80, 80, 40, 40}}};
    for (const auto& turn : cases) {
        card.transform().SetLocalEuler({0, turn.angle, 0});
        EXPECT_EQ(BoundsOf(Photograph(), turn.seen), turn.bounds) << turn.angle;
        EXPECT_EQ(CountOf(Photograph(), turn.hidden), 0) << turn.angle;
    }

    // The card still stands at 180 degrees from the last case. A negative scale flips the picture
    // but must not count as turning it round.
    back.transform().localScale.x *= -1;
    EXPECT_THAT(Center(), LooksLike(kBlue)) << "mirrored is not turned away";
    back.SetEnabled(false);
    face.oneSided = false;
    EXPECT_THAT(Center(), LooksLike(kRed));
}

TEST_F(Sprites, HaveNoFringeFromClearTexelsOrFromNeighboursInTheAtlas) {
    camera.backgroundColor = kWhite;
    AddSquare(kRed, {-90, 90, 0}, 20);
    // The clear texel carries green so that filtering which ignores alpha would leave a green
    // fringe beside the white one.
    Bitmap picture(2, 1, kGreen.WithAlpha(0));
    picture.Set(0, 0, kWhite);
    AddSquare(kWhite, {}, 100).sprite = Sprite::Create(Texture::Create(picture));
    AddSquare(kRed, {90, 90, 0}, 20);
    // White picture, clear texel and background all give white, so the two red squares alone may
    // be missing: 40000 - 800 = 39200. One tinted edge pixel would lower the count.
    EXPECT_EQ(CountOf(Photograph(), kWhite), 200 * 200 - 2 * 20 * 20);
}

TEST_F(Sprites, FineDetailShownSmallIsAveragedWhereverItStands) {
    Bitmap stripes(255, 255, kBlack);
    for (int x = 0; x < 255; x += 2) {
        for (int y = 0; y < 255; ++y) stripes.Set(x, y, kWhite);
    }
    // About 9.4 texels fall on each pixel, so a single sample would give black or white depending
    // on the position. The average is 128 / 255, close to grey.
    auto& small = AddSquare(kWhite, {}, 27);
    small.sprite = Sprite::Create(Texture::Create(stripes));
    for (const float x : {0.0f, 0.13f, 0.37f}) {
        small.transform().offset.x = x;
        EXPECT_THAT(Center(), LooksLike(colors::kGrey)) << x;
    }
}

TEST_F(Sprites, TakeTheSmallestResolutionThatIsSharp) {
    auto texture = std::make_shared<Texture>();
    for (const Bitmap& picture : {Bitmap(32, 32, kRed), Bitmap(64, 64, kGreen)}) {
        const std::string png = picture.EncodePng();
        // Each entry gives the width and the byte count of one PNG; the payload holds the PNGs in
        // the same order, smallest first.
        texture->resolutions.push_back({picture.width(), static_cast<int>(png.size())});
        texture->payload += png;
    }
    auto& square = AddSquare(kWhite, {}, 32);
    square.sprite->texture = texture;
    EXPECT_THAT(Center(), LooksLike(kRed));
    // Doubling the screen shows the 32 units on 64 pixels, so the 32 pixel picture no longer
    // suffices.
    screen::Resize(400, 400);
    EXPECT_THAT(Photograph().Get(200, 200), LooksLike(kGreen));
}

TEST_F(Sprites, ADamagedPictureIsReportedOnceAndTheRestIsDrawn) {
    auto texture = std::make_shared<Texture>();
    texture->payload = "not a picture";
    // The 13 matches the payload's length, so the failure comes from decoding and not from a wrong
    // size.
    texture->resolutions = {{16, 13}};
    AddSquare(kWhite).sprite->texture = texture;
    AddSquare(kGreen);
    EXPECT_THAT(Center(), LooksLike(kGreen));
    EXPECT_THAT(Center(), LooksLike(kGreen));
    EXPECT_EQ(std::exchange(log.entries, {}).size(), 1u);
}

class Overlay : public Drawable {
public:
    // Must be set before the first photograph, since calling an empty std::function throws.
    std::function<void(Painter&)> paint;

    bool isOverlay() const override { return true; }
    void Paint(Painter& painter) override { paint(painter); }
};

using Overlays = Stage;

TEST_F(Overlays, CoverTheWorldAreClippedAndLieUnderTheTopmost) {
    AddSquare(kRed, {}, 200).sortingOrder = 99;
    Add<Overlay>({20, 10, 0}).paint = [](Painter& painter) {
        painter.ClipTo({0, 0, 50, 50});
        // Clips intersect: x runs from 10 to 50 and y from 0 to 50. Shifted by the overlay's
        // position (20, 10) this covers columns 30 to 70 and rows 140 to 190. The blue square
        // outside it shows that the clip ends with its overlay.
        painter.ClipTo({10, -99, 999, 999});
        painter.FillRect({-500, -500, 1000, 1000}, kGreen);
    };
    Add<Overlay>().paint = [](Painter& painter) { painter.FillRect({150, 0, 50, 50}, kBlue); };
    render::onPaintTopmost() += +[](Painter& painter) {
        painter.FillRect({150, 0, 10, 50}, kWhite);
    };

    const Bitmap picture = Photograph();
    EXPECT_EQ(BoundsOf(picture, kGreen), (Rect{30, 140, 40, 50}));
    EXPECT_EQ(BoundsOf(picture, kBlue), (Rect{160, 150, 40, 50}));
    EXPECT_EQ(BoundsOf(picture, kWhite), (Rect{150, 150, 10, 50}));
}

TEST_F(Overlays, NineSlicesKeepTheirBordersUntilTheyMustShrink) {
    Bitmap frame(32, 32, kRed);
    for (int x = 4; x < 28; ++x) {
        for (int y = 4; y < 20; ++y) frame.Set(x, y, kGreen);
    }
    const auto sprite = Sprite::Create(Texture::Create(frame));
    // The 16 belongs to the bottom edge, where 12 red rows lie. Borders keep their size, so 200 -
    // 4 - 12 = 184 rows are green.
    sprite->border = {8, 8, 8, 16};
    Rect rect{0, 0, 200, 200};
    Add<Overlay>().paint = [&](Painter& painter) { painter.DrawSliced(*sprite, rect); };
    EXPECT_EQ(BoundsOf(Photograph(), kGreen), (Rect{4, 4, 192, 184}));
    // The upper and lower borders need 8 + 16 = 24 but get 12, so all borders are halved, the side
    // ones too: 2 red pixels remain at left and right. The green rows are 2 from the upper border
    // and 2 from the lower.
    rect = {0, 188, 200, 12};
    EXPECT_EQ(BoundsOf(Photograph(), kGreen), (Rect{2, 2, 196, 4}));
}

TEST_F(Overlays, ATextureRepeats) {
    Bitmap tile(2, 2, kRed);
    tile.Set(0, 0, kGreen);
    const auto texture = Texture::Create(tile);
    Add<Overlay>().paint = [&](Painter& painter) {
        // A hundred repeats over 200 pixels put one texel on each pixel, so one pixel in four is
        // green.
        painter.DrawTexture(*texture, {0, 0, 200, 200}, kWhite, {0, 0, 100, 100});
    };
    EXPECT_EQ(CountOf(Photograph(), kGreen), 100 * 100);
    EXPECT_THAT(Center(), LooksLike(kGreen));
}

}  // namespace
}  // namespace tamberlode
