/*
 * Uses the scene Gallery to check text alignment, sorting orders, the model preview, hit tests and
 * icon helpers. The fixture loads the scene anew for each test, so changes to its objects do not
 * carry over. Alignment is checked on the finished layout: a test sets fields of the text and then
 * reads where the vertices lie. The preview is checked by counting coloured pixels, and input by
 * feeding it and stepping a frame.
 */
#include "framework/ui/ui_tools.h"

#include "engine/render/renderers.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/anim/anim_system.h"
#include "framework/ui/model_preview.h"
#include "framework/ui/text_pro.h"
#include "tests/framework/sample_app/sample_player.h"
#include "tests/support/log_spy.h"
#include "tests/support/near.h"
#include "tests/support/pictures.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;

class Gallery : public testing::Test {
protected:
    Gallery() {
        player.Step(0.1);
        scene::Load("Gallery");
        player.WaitForScene("Gallery");
        player.Step(0.1);
    }

    TextPro& words() { return player.Find("Words").Require<TextPro>(); }
    // Where a character is drawn, in a box that runs from 0 to 400.
    float LeftOf(int character) { return words().layout().vertices().at(character * 6).x; }
    // Six vertices belong to a character: the first lies on its left edge, the third on its right.
    // For character 4 that is vertex 26.
    float RightOf(int character) { return words().layout().vertices().at(character * 6 + 2).x; }

    SamplePlayer player;
};

TEST_F(Gallery, TheFirstTagOfALineAlignsIt) {
    // "Right\nLeft wins\nCentre\nUntagged"
    for (const TextAnchor anchor : {TextAnchor::UpperCenter, TextAnchor::UpperLeft}) {
        words().alignment = anchor;
        EXPECT_NEAR(RightOf(4), 400, 0.01);
        EXPECT_NEAR(LeftOf(6), 0, 0.01);
        EXPECT_NEAR(LeftOf(16) + RightOf(21), 400, 0.01);
    }
    EXPECT_NEAR(LeftOf(23), 0, 0.01);
    ASSERT_EQ(words().alignDatas.size(), 3u);
    const AlignData& centre = words().alignDatas[2];
    EXPECT_EQ(std::tuple(centre.lineIndex, centre.lineStartCharIndex, centre.lineEndCharIndex),
              std::tuple(2, 16, 22));
    EXPECT_TRUE(words().text.starts_with("<align"));
}

TEST_F(Gallery, AlignmentFollowsAChangeOfTagAndTakesAllOfAWrappedLine) {
    words().text = R"(<align="right">abc)";
    EXPECT_NEAR(RightOf(2), 400, 0.01);
    words().text = R"(<align="left">abc)";
    EXPECT_NEAR(LeftOf(0), 0, 0.01);
    words().richText = false;
    // Without rich text the tag is shown as text: its 14 characters and the three of abc.
    EXPECT_EQ(words().layout().visibleCharacterCount(), 17);

    words().richText = true;
    words().text = R"(<align="right">well-incomprehensibility)";
    // The word breaks after its hyphen, character 4. The hyphen must reach the right edge and the
    // letter before it must still touch it, which shows that the line moved as a whole.
    ASSERT_EQ(words().layout().lines().at(1).firstCharacter, 5);
    EXPECT_NEAR(RightOf(4), 400, 0.01);
    EXPECT_NEAR(RightOf(3), LeftOf(4), 0.01);
}

TEST_F(Gallery, TagsAreTakenOutUnlessTheyEndTheText) {
    // Starts count characters, not bytes: é, < and 中 make 3. In the last case the inner tag is
    // taken out at 4, which joins the outer one into a tag found at 0, hence {4, 0}.
    const struct {
        std::string content;
        std::string plain;
        std::vector<int> starts;
    } cases[] = {
        {R"(<align="left"><align="center">a)", "a", {0, 0}},
        {R"(é<中<align="right">b)", "é<中b", {3}},
        {R"(a<align="left">)", R"(a<align="left">)", {}},
        {R"(<ali<align="left">gn="right">c)", "c", {4, 0}},
    };
    for (const auto& [content, plain, starts] : cases) {
        EXPECT_EQ(words().DealWithTextContent(content), plain);
        std::vector<int> found;
        for (const AlignData& tag : words().alignDatas) found.push_back(tag.startCharIndex);
        EXPECT_EQ(found, starts) << content;
    }

    // The inner tag's place lies beyond what is left of the text.
    words().text = cases[3].content;
    EXPECT_NEAR(RightOf(0), 400, 0.01);

    words().fitWidth = true;
    const float tagged = words().Fit({}).x;
    words().text = "c";
    EXPECT_EQ(words().Fit({}).x, tagged);
}

TEST_F(Gallery, LayerSortOrdersACanvasOrTheActiveRenderers) {
    const auto& canvas = player.Find("Badge").Require<Canvas>();
    EXPECT_TRUE(canvas.overrideSorting);
    EXPECT_EQ(canvas.sortingOrder, 7);
    EXPECT_EQ(player.Find("Jar").Require<Renderer>().sortingOrder, 3);
    EXPECT_EQ(player.Find("Shelf").FindChild("Hidden")->Require<Renderer>().sortingOrder, 0);
}

TEST_F(Gallery, APreviewShowsItsModelAndADragTurnsIt) {
    constexpr Color kBlue{0, 0, 1};
    std::shared_ptr<RenderTexture> picture;
    EXPECT_THROW(UIModelShowTool::Create("Nobody", picture), Error);
    EXPECT_FALSE(player.Sees("UIModelShow"));
    player.TakeProblems();

    SceneObject& model = UIModelShowTool::Create("Statue", picture);
    SceneObject& view = player.Find("Preview");
    view.Require<RawImage>().texture = picture;
    // The AddDrag for the model takes the place of this one, so the Jar must stay still below.
    UIModelShowTool::AddDrag(view, player.Find("Jar"));
    UIModelShowTool::AddDrag(view, model);
    EXPECT_GT(CountOf(Photograph(), colors::kRed), 0);
    EXPECT_EQ(BoundsOf(picture->GetPixels(), colors::kRed), (Rect{128, 128, 256, 256}));
    EXPECT_EQ(CountOf(picture->GetPixels(), kBlue), 0);

    const auto touch = [&](TouchPhase phase, float x) {
        player.Touch(0, phase, {x, 630});
        player.Step(0.02);
    };
    // The first move, of 50, turns nothing. The next, of 30, turns the model by -30 degrees, read
    // as 330, which brings its blue side into view.
    touch(TouchPhase::Began, 200);
    touch(TouchPhase::Moved, 250);
    EXPECT_THAT(model.transform().localEuler(), IsNear({0, 0, 0}));
    touch(TouchPhase::Moved, 280);
    EXPECT_THAT(model.transform().localEuler(), IsNear({0, 330, 0}));
    EXPECT_THAT(player.Find("Jar").transform().localEuler(), IsNear({0, 0, 0}));
    EXPECT_GT(CountOf(Photograph(), kBlue), 0);

    model.Require<ModelRotate>().rotateSpeed = 2;
    // The vertical part is ignored: -20 sideways at speed 2 adds 40 degrees, and 330 + 40 reads as
    // 10.
    model.Require<ModelRotate>().Rotate({-20, 99});
    EXPECT_THAT(model.transform().localEuler(), IsNear({0, 10, 0}));
}

TEST_F(Gallery, IsHitUILooksUnderTheMouse) {
    input::FeedMouseMove({270, 330});
    player.Step(0.02);
    // The call also fills hit, so it must come before hit is read.
    EXPECT_TRUE(VORNTool::IsHitUI());
    EXPECT_EQ(VORNTool::hit.at(0)->name, "Preview");
    input::FeedMouseMove({5, 5});
    player.Step(0.02);
    EXPECT_FALSE(VORNTool::IsHitUI());
}

TEST_F(Gallery, ThePlaceholdersComplainAndLoadNothing) {
    LogSpy log;
    auto& image = player.Find("Plaque").Require<Image>();
    auto& jar = player.Find("Jar").Require<SpriteRenderer>();
    // The sprites are set first, so that one cleared by a call can be told from one that was never
    // there.
    jar.sprite = image.sprite = image.overrideSprite =
        VORNTool::CreateSprite(PlainSprite(colors::kRed)->texture);

    VORNTool::set_icon(&image, std::nullopt);
    VORNTool::set_icon(nullptr, "coin");
    EXPECT_TRUE(image.sprite);
    VORNTool::set_icon(&image, "coin");
    EXPECT_FALSE(image.shownSprite());
    VORNTool::set_SpriteRender(jar.object(), "coin");
    EXPECT_TRUE(jar.sprite);
    EXPECT_EQ(UITools::CreateUiItem("Row", nullptr), nullptr);
    EXPECT_THAT(log.problems(),
                ElementsAre("set_icon Image name 不能为 null !", "set_icon Image 不能为 null !",
                            "xxx", "xxx", "xxx", "CreateItem error dont find :Row"));
    player.TakeProblems();
}

TEST_F(Gallery, AnAnimSystemThatTheScenePlacesIsUsedAndKept) {
    // The Ref turns false when its object is destroyed, so at the end it shows whether the system
    // outlived its scene.
    const Ref<AnimSystem> placed = player.Find("AnimSystem").Require<AnimSystem>();
    EXPECT_EQ(&AnimSystem::GetInstance(), placed.get());
    scene::Load("Garden");
    player.WaitForScene("Garden");
    EXPECT_TRUE(placed);
}

}  // namespace
}  // namespace tamberlode
