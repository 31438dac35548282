/*
 * Draws small scenes off screen and checks both the pixels and the renderer's statistics. One
 * group of tests is about work saved: frames skipped, areas left alone, draw calls merged and
 * atlas pages kept within bounds. Another is about cameras, their layers, order, textures and
 * projections, and the last test is about bitmaps. Photograph gives the picture of the scene,
 * while DrawFrame draws only if something visible has changed and says whether it did.
 */
#include <GLES2/gl2.h>

#include "engine/platform/headless/offscreen_context.h"
#include "tests/engine/render/stage.h"
#include "tests/support/near.h"

namespace tamberlode {
namespace {

using colors::kRed;
using colors::kWhite;
using Frames = Stage;

TEST_F(Frames, AreDrawnOnlyWhenThePictureWouldChange) {
    UseOffscreenContext();
    auto& square = AddSquare(kRed);
    auto& unseen = AddSquare(kRed, {900, 0, 0});
    // The first entry changes nothing because the first frame must be drawn anyway. Destroying the
    // square comes last, since earlier entries use it.
    const std::function<void()> changes[] = {
        [] {},
        [&] { square.transform().offset.x = 1; },
        [&] { square.color.a = 0.5f; },
        [&] { square.sprite->texture->SetPixels(Bitmap(16, 16, kGreen)); },
        [&] { camera.backgroundColor = kBlue; },
        [] { screen::Resize(300, 300); },
        [] { render::Invalidate(); },
        [&] { DestroyNow(square); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        EXPECT_TRUE(render::DrawFrame()) << i;
        // This square lies far outside the view, so moving it is no reason to draw.
        unseen.transform().offset.y += 1;
        EXPECT_FALSE(render::DrawFrame()) << i;
    }
}

// What the last frame has put on the screen.
Bitmap Screen() {
    Bitmap picture(Truncate(screen::size().x), Truncate(screen::size().y));
    glReadPixels(0, 0, picture.width(), picture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels().data());
    // OpenGL hands over the lowest row first, whereas a Bitmap starts at the top.
    picture.FlipRows();
    // Only the colours count on a screen, so alpha is made equal for the comparison.
    for (Pixel& pixel : picture.pixels()) pixel.a = UINT8_MAX;
    return picture;
}

// The pixels in which two pictures differ, counted from the lower left as the statistics count.
Rect Difference(const Bitmap& before, const Bitmap& after) {
    // Starting from reversed infinities lets the first differing pixel set all four sides; if none
    // differs, low stays above high and the result is empty.
    Vector2 low{INFINITY, INFINITY};
    Vector2 high{-INFINITY, -INFINITY};
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (AreAlike(before.Get(x, y), after.Get(x, y))) continue;
            // Bitmap rows count from the top, so in a picture 200 high row 199 becomes y = 0.
            const Vector2 pixel{static_cast<float>(x), static_cast<float>(after.height() - 1 - y)};
            low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
            // Adding 1 takes in the far edge of the pixel; a single differing pixel gives a 1 by 1
            // area.
            high = {std::max(high.x, pixel.x + 1), std::max(high.y, pixel.y + 1)};
        }
    }
    return low.x > high.x ? Rect{} : Rect::Between(low, high);
}

// On a screen that keeps its pixels, or one that needs the picture copied whole onto it.
class Screens : public Stage, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(ThatKeepOrNot, Screens, testing::Bool());

TEST_P(Screens, DrawAnewOnlyWhereFramesChangeAndLookAsIfDrawnWhole) {
    // Off screen, what is drawn stays, and so this can be either.
    render::SetScreenKept(GetParam());
    auto& square = AddSquare(kRed);
    auto& small = AddSquare(kGreen, {-60, -60, 0}, 20);
    AddSquare(kBlue, {50, -50, 0}, 60).sortingOrder = -1;
    // The cases build on each other: each one starts from the scene the last has left. Those
    // marked isWhole must redraw the full screen.
    const struct {
        const char* change;
        std::function<void()> make;
        bool isWhole = false;
    } cases[] = {
        {"a move", [&] { square.transform().offset.x = 10; }},
        {"a move over another", [&] { square.transform().offset.y = -40; }},
        {"a colour", [&] { small.color = kBlue; }},
        {"nothing", [] {}},
        {"a texture's pixels", [&] { small.sprite->texture->SetPixels(Bitmap(16, 16, kWhite)); },
         true},
        {"a newcomer",
         [&] {
             AddSquare(kWhite, {60, 60, 0}, 10);
         },
         true},
        {"a perspective", [&] { camera.orthographic = false; }},
        {"a move in it", [&] { square.transform().offset.z = 100; }},
        {"a smaller screen", [] { screen::Resize(150, 100); }, true},
    };
    // The redrawn area may exceed the true change by this many pixels on each side.
    constexpr float kRounding = 2;
    Bitmap before = Photograph();
    for (const auto& next : cases) {
        SCOPED_TRACE(next.change);
        next.make();
        UseOffscreenContext();
        EXPECT_TRUE(render::DrawFrame());
        const Rect drawn = render::statistics().changed;
        // The screen must be read now, before the whole picture is drawn anew below to compare
        // with it.
        const Bitmap shown = Screen();
        render::Invalidate();
        const Bitmap anew = render::Capture();
        EXPECT_TRUE(shown == anew);

        const Rect screen = Rect::Between({}, screen::size());
        if (next.isWhole) {
            EXPECT_EQ(drawn, screen);
        } else {
            const Rect changed = Difference(before, anew);
            // A case whose change cannot be seen would pass the checks below without proving
            // anything.
            EXPECT_FALSE(changed.width == 0 && std::string_view(next.change) != "nothing");
            // The first check proves that the redrawn area covers every changed pixel, the second
            // that it is hardly larger.
            EXPECT_EQ(drawn.Intersection(changed), changed);
            const Vector2 room{kRounding, kRounding};
            const Rect most = Rect::Between(changed.min() - room, changed.max() + room);
            EXPECT_EQ(screen.Intersection(most).Intersection(drawn), drawn);
        }
        before = anew;
    }
}

TEST_F(Frames, SpritesAndTextsShareOneDrawCall) {
    AddSystemFonts();
    for (float x = -80; x <= 80; x += 20) {
        AddSquare(kRed, {x, 0, 0});
        auto& text = Add<TextMesh>({x, 0, 0});
        text.text = "Hp 宝";
        text.fontSize = 20;
        text.outlineColor = kBlue;
    }
    Photograph();
    EXPECT_EQ(render::statistics().drawCalls, 1);
    // Each of the nine places has one quad for the square and two for each of the three visible
    // glyphs, outline and face. The space draws none. At two triangles a quad that makes 126.
    EXPECT_EQ(render::statistics().triangles, 9 * 2 * (1 + 2 * 3));
}

TEST_F(Frames, TheAtlasStaysBoundedAndRightHoweverMuchPassesThroughIt) {
    AddSystemFonts();
    auto& text = Add<TextMesh>({0, 50, 0});
    text.text = "Kept";
    text.fontSize = 40;
    // The square fills the lower half of the view and leaves the text above it uncovered.
    auto& large = AddSquare(kRed, {0, -400, 0}, 800);
    const int inked = CountOf(Photograph(), kWhite);
    for (int i = 0; i < 12; ++i) {
        const Color color = i % 2 ? kRed : kGreen;
        // Each round brings another large image into the atlas, so old ones must make room while
        // the text's glyphs, still in use, stay right.
        large.sprite = PlainSprite(color, 800, 800);
        const Bitmap picture = Photograph();
        EXPECT_THAT(picture.Get(100, 150), LooksLike(color));
        EXPECT_NEAR(CountOf(picture, kWhite), inked, 3);
        EXPECT_EQ(render::statistics().atlasPages, 1);
    }
}

TEST_F(Frames, AFrameThatNeedsSeveralPagesKeepsThem) {
    for (int i = 0; i < 3; ++i) AddSquare(kRed, {}, 1000).sprite = PlainSprite(kRed, 1000, 1000);
    Photograph();
    EXPECT_EQ(render::statistics().atlasPages, 2);
    Photograph();
    // All three images are needed in every frame. If they pushed each other out of the atlas, each
    // frame would write them again.
    EXPECT_EQ(render::statistics().textureWrites, 0);
}

TEST_F(Frames, ComeBackTheSameAfterTheContextWasLost) {
    AddSystemFonts();
    AddSquare(kRed);
    auto& text = Add<TextMesh>();
    text.text = "Back";
    text.fontSize = 40;
    const Bitmap before = Photograph();
    // This counts the writes needed to fill the textures from nothing, which is what a new context
    // must repeat.
    const int writes = render::statistics().textureWrites;
    render::DrawFrame();

    render::ForgetContext();
    EXPECT_TRUE(render::DrawFrame());
    EXPECT_EQ(render::statistics().textureWrites, writes);
    EXPECT_TRUE(Photograph() == before);
}

using Cameras = Stage;

TEST_F(Cameras, DrawTheirOwnLayersInOrderOfDepth) {
    // Within one camera this order would put red above green, so green can only show through the
    // second camera's later turn.
    AddSquare(kRed, {}, 100).sortingOrder = 9;
    AddSquare(kGreen).object().layer = kUiLayer;
    camera.cullingMask = 1 << kDefaultLayer;
    auto& second = Add<Camera>({0, 0, -500});
    second.orthographicSize = 100;
    second.cullingMask = 1 << kUiLayer;
    second.clears = false;
    EXPECT_EQ(CountOf(Photograph(), kGreen), 40 * 40);
    // The green square hides 40 * 40 of the red one's 100 * 100 pixels, which leaves 8400.
    EXPECT_EQ(CountOf(Photograph(), kRed), 100 * 100 - 40 * 40);

    // Now the second camera draws first, and the main one clears its picture away.
    second.depth = -1;
    EXPECT_EQ(CountOf(Photograph(), kGreen), 0);
    camera.SetEnabled(false);
    // The only camera left does not clear, so old pixels would remain if nobody else removed them.
    EXPECT_EQ(CountOf(Photograph(), kRed), 0) << "the last frame must not show through";
}

TEST_F(Cameras, DrawIntoATextureThatOthersShowInTheSameFrame) {
    auto& preview = Add<Camera>({0, 5000, -500});
    // By depth alone this camera would come after the one that shows its texture, so the texture
    // must be drawn first regardless.
    preview.depth = 100;
    preview.orthographicSize = 32;
    preview.backgroundColor = kBlue.WithAlpha(0.5f);
    preview.targetTexture = std::make_shared<RenderTexture>(64, 64);
    // The square covers the upper left quarter of the camera's 64 by 64 view, hence the area from
    // (0, 0) in the texels.
    AddSquare(kRed, {-16, 5016, 0}, 32);
    AddSquare(kWhite, {}, 64).sprite = Sprite::Create(preview.targetTexture);

    const Bitmap picture = Photograph();
    // The 64 wide sprite is centred at 100 and so begins at 100 - 32 = 68.
    EXPECT_EQ(BoundsOf(picture, kRed), (Rect{68, 68, 32, 32}));
    EXPECT_THAT(picture.Get(110, 110), LooksLike({0, 0, 0.5f}));
    const Bitmap texels = preview.targetTexture->GetPixels();
    EXPECT_EQ(BoundsOf(texels, kRed), (Rect{0, 0, 32, 32}));
    EXPECT_THAT(texels.Get(50, 50), LooksLike(kBlue.WithAlpha(0.5f)));
}

TEST_F(Cameras, ScreenPointsAndRaysAgreeWithWhatIsDrawn) {
    // An oblong screen and a tilted, scaled camera keep mistakes in one axis from cancelling out.
    screen::Resize(300, 200);
    const Vector3 place{60, 40, 100};
    AddSquare(kRed, place, 30);
    camera.transform().offset = {-20, 120, -200};
    camera.transform().SetEuler({20, 10, 0});
    camera.transform().localScale = {3, 3, 3};
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        const Vector3 point = camera.WorldToScreenPoint(place);
        // The bounds count rows from the top, but screen points count from the bottom.
        const Vector2 drawn = screen::FlipY(BoundsOf(Photograph(), kRed).center());
        EXPECT_THAT(Vector3::From(drawn, point.z), IsNear(point, 1));
        EXPECT_THAT(camera.ScreenToWorldPoint(point), IsNear(place, 0.01f));
        const Ray ray = camera.ScreenPointToRay(point.xy());
        // Going along the ray by the distance to the place arrives there only if the ray's
        // direction has length 1.
        EXPECT_THAT(ray.At((place - ray.origin).length()), IsNear(place, 0.01f));
    }
}

TEST_F(Cameras, TheMainOneIsTaggedAndRunning) {
    EXPECT_EQ(Camera::main(), nullptr);
    camera.object().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), &camera);
    DestroyNow(camera.object());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Bitmaps, SurviveAPngAndRefuseWhatIsNone) {
    Bitmap picture(3, 2, kRed);
    // These parts are 51, 102, 153 and 204 out of 255, so storing them in bytes loses nothing.
    picture.Set(2, 1, {0.2f, 0.4f, 0.6f, 0.8f});
    const std::string png = picture.EncodePng();
    EXPECT_TRUE(Bitmap::Decode(png) == picture);
    EXPECT_THROW(Bitmap::Decode(png.substr(0, png.size() / 2)), ParseError);
    EXPECT_THROW(Bitmap::Decode(""), ParseError);
    EXPECT_THROW(picture.Get(3, 0), RangeError);
    EXPECT_THROW(Bitmap(0, 1), RangeError);

    Texture cutShort;
    cutShort.payload = png;
    // The second number claims one byte more than the payload holds.
    cutShort.resolutions = {{3, static_cast<int>(png.size()) + 1}};
    EXPECT_THROW(cutShort.GetPixels(), ParseError);
}

}  // namespace
}  // namespace tamberlode
