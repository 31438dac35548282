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
        unseen.transform().offset.y += 1;
        EXPECT_FALSE(render::DrawFrame()) << i;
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
    EXPECT_EQ(render::statistics().triangles, 9 * 2 * (1 + 2 * 3));
}

TEST_F(Frames, TheAtlasStaysBoundedAndRightHoweverMuchPassesThroughIt) {
    AddSystemFonts();
    auto& text = Add<TextMesh>({0, 50, 0});
    text.text = "Kept";
    text.fontSize = 40;
    auto& large = AddSquare(kRed, {0, -400, 0}, 800);
    const int inked = CountOf(Photograph(), kWhite);
    for (int i = 0; i < 12; ++i) {
        const Color color = i % 2 ? kRed : kGreen;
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
    EXPECT_EQ(render::statistics().textureWrites, 0);
}

TEST_F(Frames, ComeBackTheSameAfterTheContextWasLost) {
    AddSystemFonts();
    AddSquare(kRed);
    auto& text = Add<TextMesh>();
    text.text = "Back";
    text.fontSize = 40;
    const Bitmap before = Photograph();
    const int writes = render::statistics().textureWrites;
    render::DrawFrame();

    render::ForgetContext();
    EXPECT_TRUE(render::DrawFrame());
    EXPECT_EQ(render::statistics().textureWrites, writes);
    EXPECT_TRUE(Photograph() == before);
}

using Cameras = Stage;

TEST_F(Cameras, DrawTheirOwnLayersInOrderOfDepth) {
    AddSquare(kRed, {}, 100).sortingOrder = 9;
    AddSquare(kGreen).object().layer = kUiLayer;
    camera.cullingMask = 1 << kDefaultLayer;
    auto& second = Add<Camera>({0, 0, -500});
    second.orthographicSize = 100;
    second.cullingMask = 1 << kUiLayer;
    second.clears = false;
    EXPECT_EQ(CountOf(Photograph(), kGreen), 40 * 40);
    EXPECT_EQ(CountOf(Photograph(), kRed), 100 * 100 - 40 * 40);

    second.depth = -1;
    EXPECT_EQ(CountOf(Photograph(), kGreen), 0);
    camera.SetEnabled(false);
    EXPECT_EQ(CountOf(Photograph(), kRed), 0) << "the last frame must not show through";
}

TEST_F(Cameras, DrawIntoATextureThatOthersShowInTheSameFrame) {
    auto& preview = Add<Camera>({0, 5000, -500});
    preview.depth = 100;
    preview.orthographicSize = 32;
    preview.backgroundColor = kBlue.WithAlpha(0.5f);
    preview.targetTexture = std::make_shared<RenderTexture>(64, 64);
    AddSquare(kRed, {-16, 5016, 0}, 32);
    AddSquare(kWhite, {}, 64).sprite = Sprite::Create(preview.targetTexture);

    const Bitmap picture = Photograph();
    EXPECT_EQ(BoundsOf(picture, kRed), (Rect{68, 68, 32, 32}));
    EXPECT_THAT(picture.Get(110, 110), LooksLike({0, 0, 0.5f}));
    const Bitmap texels = preview.targetTexture->GetPixels();
    EXPECT_EQ(BoundsOf(texels, kRed), (Rect{0, 0, 32, 32}));
    EXPECT_THAT(texels.Get(50, 50), LooksLike(kBlue.WithAlpha(0.5f)));
}

TEST_F(Cameras, ScreenPointsAndRaysAgreeWithWhatIsDrawn) {
    screen::Resize(300, 200);
    const Vector3 place{60, 40, 100};
    AddSquare(kRed, place, 30);
    camera.transform().offset = {-20, 120, -200};
    camera.transform().SetEuler({20, 10, 0});
    camera.transform().localScale = {3, 3, 3};
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        const Vector3 point = camera.WorldToScreenPoint(place);
        const Vector2 drawn = screen::FlipY(BoundsOf(Photograph(), kRed).center());
        EXPECT_THAT(Vector3::From(drawn, point.z), IsNear(point, 1));
        EXPECT_THAT(camera.ScreenToWorldPoint(point), IsNear(place, 0.01f));
        const Ray ray = camera.ScreenPointToRay(point.xy());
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
    picture.Set(2, 1, {0.2f, 0.4f, 0.6f, 0.8f});
    const std::string png = picture.EncodePng();
    EXPECT_TRUE(Bitmap::Decode(png) == picture);
    EXPECT_THROW(Bitmap::Decode(png.substr(0, png.size() / 2)), ParseError);
    EXPECT_THROW(Bitmap::Decode(""), ParseError);
    EXPECT_THROW(picture.Get(3, 0), RangeError);
    EXPECT_THROW(Bitmap(0, 1), RangeError);

    Texture cutShort;
    cutShort.payload = png;
    cutShort.resolutions = {{3, static_cast<int>(png.size()) + 1}};
    EXPECT_THROW(cutShort.GetPixels(), ParseError);
}

}  // namespace
}  // namespace tamberlode
