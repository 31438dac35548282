/*
 * Renders small scenes and examines the pixels: bounds and counts of a colour, or the colour at
 * one point. Expected boxes follow from the layout on a 540 by 960 screen, with y counted from the
 * top of the picture although positions in the templates count upwards. Changes to a component are
 * photographed straight away, so drawing has to pick them up without a frame being run in between.
 * Two further rules are covered: an unchanged frame is neither redrawn nor allocates, and a canvas
 * in the world is seen only from its front.
 */
#include "engine/render/render.h"
#include "engine/services/memory.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_bench.h"
#include "tests/support/pictures.h"

namespace tamberlode {
namespace {

using colors::kRed;
using colors::kWhite;
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

TEST(UiDrawing, AMaskClipsAndAGroupFadesButALiftedCanvasEscapesMaskAndOrder) {
    BuildScreen(R"(
        {'name': 'Window', 'components': {
            'RectTransform': {'size': [100, 100]}, 'Mask': {}, 'CanvasGroup': {}}, 'children': [
            {'name': 'Red', 'position': [50, 50], 'components': {
                'RectTransform': {'size': [100, 100]}, 'Image': {'color': '#ff0000'}, 'Canvas': {}}}]},
        {'name': 'Green', 'position': [0, 40], 'components': {
            'RectTransform': {'size': [300, 20]}, 'Image': {'color': '#00ff00'}}})");
    // The window spans (220, 430) to (320, 530) and red starts at (270, 380), so the mask leaves
    // 50 by 50 from (270, 430). Green comes later in the order and hides the top 20 rows, leaving
    // 30.
    EXPECT_THAT(BoundsOf(Photograph(), kRed), IsBox({270, 450, 50, 30}));
    EXPECT_EQ(CountOf(Photograph(), kGreen), 300 * 20);

    The<Canvas>("Red").overrideSorting = true;
    The<Canvas>("Red").sortingOrder = 1;
    // With its own sorting the canvas is drawn above green and outside the mask, so all of red
    // shows.
    EXPECT_EQ(CountOf(Photograph(), kRed), 100 * 100);

    The<CanvasGroup>("Window").alpha = 0.5f;
    // The group still fades the lifted canvas: half red over the green bar beneath it.
    EXPECT_THAT(Photograph().Get(300, 440), LooksLike({0.5f, 0.5f, 0}));
}

TEST(UiDrawing, AButtonSinksWithItsChildrenAndTurnsGrey) {
    BuildScreen(R"(
        {'name': 'Go', 'components': {'RectTransform': {'size': [100, 60]}, 'Image': {}, 'Button': {}},
         'children': [{'name': 'Icon', 'components': {
            'RectTransform': {'size': [20, 20]}, 'Image': {'color': '#00ff00'}}}]})");
    auto& button = The<Button>("Go");
    The<Image>("Go").sprite = PlainSprite(kRed);

    Finger finger;
    finger.Down(MiddleOf("Go"));
    // A held button sits 4 pixels lower, at 454 instead of 450, and its tint multiplies the
    // sprite's colour.
    EXPECT_THAT(BoundsOf(Photograph(), kRed * button.pressedTint), IsBox({220, 454, 100, 60}, 1));
    // The icon is a separate image, yet it sinks by the same 4 pixels and takes the same tint.
    EXPECT_THAT(BoundsOf(Photograph(), kGreen * button.pressedTint), IsBox({260, 474, 20, 20}));
    finger.Up();
    EXPECT_THAT(BoundsOf(Photograph(), kGreen), IsBox({260, 470, 20, 20}));

    button.interactable = false;
    // This point is left of the icon, which starts at x = 260, so it shows the button's own
    // picture.
    EXPECT_THAT(Photograph().Get(235, 480), LooksLike(kRed * button.disabledTint));
    button.disabledSprite = PlainSprite(kBlue);
    // A disabled sprite is shown in its own colours, without the tint. The icon has no such sprite
    // and stays tinted.
    EXPECT_THAT(Photograph().Get(235, 480), LooksLike(kBlue));
    EXPECT_THAT(Photograph().Get(270, 480), LooksLike(kGreen * button.disabledTint));
}

TEST(UiDrawing, PicturesAreSlicedFittedOrTiled) {
    Bitmap framed(32, 32, kRed);
    for (int y = 8; y < 24; ++y) {
        for (int x = 8; x < 24; ++x) framed.Set(x, y, kBlue);
    }
    const auto sprite = Sprite::Create(Texture::Create(framed));
    BuildScreen(
        "{'name': 'Art', 'components': {'RectTransform': {'size': [320, 64]}, 'Image': {}}}");
    auto& image = The<Image>("Art");
    image.sprite = sprite;
    image.preserveAspect = true;
    // The square picture keeps its shape: the height of 64 limits it, and 64 by 64 is centred in
    // the box of 320.
    EXPECT_THAT(BoundsOf(Photograph(), kRed), IsBox({238, 448, 64, 64}, 2));

    image.preserveAspect = false;
    // The border is 2 wider than the red frame, so the corners keep their scale and blue still
    // starts 8 pixels in: 320 - 16 = 304 wide and 64 - 16 = 48 high.
    sprite->border = {10, 10, 10, 10};
    EXPECT_THAT(BoundsOf(Photograph(), kBlue), IsBox({118, 456, 304, 48}, 1));

    DestroyNow(image);
    auto& wall = Named("Art").AddComponent<RawImage>();
    wall.texture = sprite->texture;
    wall.tileSize = {32, 32};
    // Ten by two tiles, each with 16 * 16 blue pixels out of 32 * 32, make a quarter of the area.
    EXPECT_NEAR(CountOf(Photograph(), kBlue), 320 * 64 / 4, 100);
}

TEST(UiDrawing, ALongTextStaysInItsBoxOutlinedAndASteadyFrameCostsNothing) {
    AddSystemFonts();
    screen::Resize(1080, 1920);
    // At size 60 this text is too long for a box of 200 by 80, so it has to be fitted. The colour
    // tag gives a second colour to look for.
    BuildScreen(R"({'name': 'Words', 'components': {'RectTransform': {'size': [200, 80]},
        'Text': {'fontSize': 60, 'text': 'The <color=#00ff00>dragon</color> sleeps 巨龙沉睡'}}})");
    const Bitmap picture = Photograph();
    for (const Color color : {kWhite, kGreen}) {
        const Rect seen = BoundsOf(picture, color);
        EXPECT_GT(seen.width, 60);
        EXPECT_EQ(seen.Intersection(BoxOf("Words")), seen);
    }
    EXPECT_GT(CountOf(picture, kInk), 1000);

    // One frame and one drawing first, so that what the new scene sets up is not counted as the
    // cost of a steady frame.
    RunFrames();
    render::DrawFrame();
    const std::uint64_t before = memory::allocationCount();
    RunFrames();
    // The result tells whether anything was drawn. It is false while nothing has changed and true
    // again after the new text.
    EXPECT_FALSE(render::DrawFrame());
    EXPECT_EQ(memory::allocationCount(), before);
    The<Text>("Words").text = "Awake";
    EXPECT_TRUE(render::DrawFrame());
}

TEST(UiDrawing, ACardsCanvasIsUndistortedAndHiddenWhileItFacesAway) {
    Build(R"({'name': 'Eye', 'tag': 'MainCamera', 'position': [0, 0, -10],
              'components': {'Camera': {'orthographicSize': 4.8}}})");
    // The camera shows 9.6 units on 960 pixels, so a unit is 100 pixels. The scales of card and
    // face multiply to 0.01 on both axes, which makes one canvas unit one pixel despite the card's
    // uneven scale.
    SceneObject& card = Build(R"(
        {'name': 'Card', 'position': [1, 0, 0], 'scale': [2, 2.75, 0.1], 'children': [
            {'name': 'Face', 'scale': [0.005, 0.00363636, 1], 'components': {
                'Canvas': {'space': 'World'}, 'RectTransform': {'size': [200, 275]}}, 'children': [
                {'name': 'Badge', 'components': {'Image': {'color': '#ff0000'},
                    'RectTransform': {'anchors': 'TopLeft', 'pivot': [0, 1], 'size': [40, 40]}}}]}]})");
    EXPECT_THAT(BoxOf("Badge"), IsBox({270, 342.5f, 40, 40}));
    EXPECT_THAT(BoundsOf(Photograph(), kRed), IsBox(BoxOf("Badge"), 1));
    card.transform().SetEuler({0, 60, 0});
    // Turned by 60 degrees the card looks half as wide: the badge starts 50 instead of 100 left of
    // the centre at 370 and is 20 wide.
    EXPECT_THAT(BoundsOf(Photograph(), kRed), IsBox({320, 342.5f, 20, 40}, 1));
    card.transform().SetEuler({0, 120, 0});
    EXPECT_EQ(CountOf(Photograph(), kRed), 0);
}

}  // namespace
}  // namespace tamberlode
