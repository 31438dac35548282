/*
 * Runs the visual effects on bare scene objects, without starting the game. A test creates an
 * object, adds the component and moves time on by frames or seconds, then reads the transform,
 * colour, material or camera that the effect drives. Screen size and detail level are global, so
 * the tests set them before they look at the result.
 */
#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/scene/screen.h"
#include "game/fx/camera_scale.h"
#include "game/fx/flash.h"
#include "game/fx/grow_and_shrink.h"
#include "game/fx/render_manager.h"
#include "game/fx/texture_tile_animation.h"
#include "tests/support/frames.h"

namespace tamberlode {
namespace {

TEST(Effects, TheCameraKeepsTheBoardsWidthInViewAsTheScreenChanges) {
    SceneObject& object = SceneObject::Create("camera");
    const Camera& camera = object.AddComponent<Camera>();
    object.AddComponent<CameraScale>();
    screen::Resize(1080, 1920);
    RunFrames();
    // Half the height for a half width of 3.2: 3.2 * 1920 / 1080 = 5.689. At 1440 this would be
    // 4.27, so the lower limit of 5 applies.
    EXPECT_NEAR(camera.orthographicSize, 5.689, 1e-3);
    screen::Resize(1080, 1440);
    RunFrames();
    EXPECT_EQ(camera.orthographicSize, 5);
}

TEST(Effects, ASheetRunsRowByRowOnItsOwnMaterialAndThenGoesDark) {
    SceneObject& object = SceneObject::Create("sheet");
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    const auto shared = renderer.materials.emplace_back(std::make_shared<Material>());
    auto& sheet = object.AddComponent<TextureTileAnimationWholeMesh>();
    sheet.XTile = 4;
    sheet.YTile = 2;
    sheet.loop = false;

    RunFrame(0.06);
    // Four columns and two rows give steps of 0.25 and -0.5, at about 0.05 seconds a tile. After
    // 0.26 seconds tile 5 shows, the second of the lower row; by 0.56 the sheet has stopped on
    // tile 7 and switched its renderer off.
    EXPECT_EQ(renderer.sharedMaterial()->offset, (Vector2{0.25f, 0}));
    RunFrame(0.2);
    EXPECT_EQ(renderer.sharedMaterial()->offset, (Vector2{0.25f, -0.5f}));
    RunFrame(0.3);
    EXPECT_EQ(renderer.sharedMaterial()->offset, (Vector2{0.75f, -0.5f}));
    EXPECT_FALSE(renderer.isEnabled());
    // The animation moves a copy, so other users of the shared material don't scroll along.
    EXPECT_EQ(shared->offset, Vector2{});

    sheet.interval = 0;
    EXPECT_THROW(sheet.Validate(), RangeError);
}

TEST(Effects, APulseSwingsAboutTheFirstScaleForEver) {
    SceneObject& object = SceneObject::Create("pulse");
    object.transform().localScale = Vector3::Uniform(2);
    object.AddComponent<GrowAndShrink>();
    // A tenth either way of the starting scale 2. If the swing were measured from the current
    // scale, the values would drift.
    for (const float scale : {2.2f, 1.8f, 2.2f, 1.8f}) {
        RunSeconds(1);
        EXPECT_FLOAT_EQ(object.transform().localScale.y, scale);
    }
}

TEST(Effects, OverlappingFlashesEndAtRest) {
    Text& text = SceneObject::Create("number").AddComponent<Text>();
    Flash(text, colors::kRed, 1.25f, 2);
    RunFrames(6);
    EXPECT_EQ(text.color, colors::kRed);
    EXPECT_EQ(text.transform().localScale.x, 2.5f);
    // Starts while the first flash still shows red at 2.5. It must not take those for the resting
    // state, or the text would stay red and enlarged.
    Flash(text, colors::kYellow, 1.25f, 2);
    RunSeconds(0.25);
    EXPECT_EQ(text.color, colors::kWhite);
    EXPECT_EQ(text.transform().localScale.x, 2);
}

TEST(Effects, DetailIsClampedAndFollowedBetweenTheTwoHooks) {
    auto& service = SceneObject::Create("particles").AddComponent<ParticleLODService>();
    service.m_LOD_2 = SceneObject::Create("two").transform();
    service.m_LOD_3 = SceneObject::Create("three").transform();
    service.OnCreate();
    RenderManager::SetLOD(2);
    EXPECT_TRUE(service.m_LOD_2->object().isActive());
    EXPECT_FALSE(service.m_LOD_3->object().isActive());

    // After this hook the service no longer follows the level, so the third object stays off
    // although the detail rises.
    service.OnObjectDestroy();
    RenderManager::SetLOD(5);
    EXPECT_EQ(Material::maximumDetail, 300);
    EXPECT_FALSE(service.m_LOD_3->object().isActive());
    RenderManager::SetLOD(-1);
    EXPECT_EQ(RenderManager::LOD(), 0);
}

}  // namespace
}  // namespace tamberlode
