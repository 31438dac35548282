/*
 * Builds small scenes of slabs and checks when they merge into one mesh, when they come apart and
 * what is drawn meanwhile. NewUnit makes a slab that may be batched, running frames lets the
 * manager regroup, and Drawn lists the running meshes. A batch appears under the name of its
 * material, so "stone:12" stands for three slabs of one tile with 4 vertices each.
 */
#include "engine/motion/animator.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "kits/mesh/batch_renderer_manager.h"
#include "kits/mesh/mesh_creator.h"
#include "tests/kits/yard/yard.h"
#include "tests/support/frames.h"
#include "tests/support/log_spy.h"
#include "tests/support/pictures.h"
#include "tests/support/player.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MeshRenderer& NewSlab(const std::string& name, SceneObject* parent = nullptr, int tiles = 1) {
    auto& renderer = SceneObject::Create(name, parent).AddComponent<MeshRenderer>();
    renderer.mesh = MeshCreator::createTileArea(0, 0, 1, 1, tiles, 1);
    // Each slab gets a Material object of its own, so the batches expected below show that sharing
    // the pointer is not required.
    renderer.materials = {std::make_shared<Material>(Material{.name = "stone"})};
    return renderer;
}

BatchRenderer& NewUnit(const std::string& name, int tiles = 1) {
    return NewSlab(name, nullptr, tiles).object().AddComponent<BatchRenderer>();
}

// "name:vertices" of every mesh that is drawn.
std::vector<std::string> Drawn() {
    std::vector<std::string> drawn;
    for (const MeshRenderer* renderer : scene::FindComponents<MeshRenderer>()) {
        if (!renderer->isRunning() || !renderer->mesh) continue;
        drawn.push_back(Format("{0}:{1}", renderer->name(), renderer->mesh->vertexCount()));
    }
    return drawn;
}

// Moving the vertices beforehand rounds differently, which may tip a pixel on an edge.
void ExpectAlike(const Bitmap& a, const Bitmap& b) {
    int unlike = 0;
    // The size of a drives the loop, so b must have at least as many pixels.
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        unlike += !AreAlike(a.pixels()[i].color(), b.pixels()[i].color());
    }
    EXPECT_LE(unlike, 5);
}

TEST(Batching, TheYardLooksTheSameInFewerDrawCalls) {
    Player player(YardOptions());
    const Bitmap apart = Photograph();
    EXPECT_EQ(render::statistics().drawCalls, 7);
    player.Step(0.4);
    ExpectAlike(Photograph(), apart);
    EXPECT_EQ(render::statistics().drawCalls, 3);

    player.Find("East").SetActive(false);
    const Bitmap split = Photograph();
    EXPECT_NE(split, apart);
    player.Step(0.1);
    ExpectAlike(Photograph(), split);
    EXPECT_EQ(render::statistics().drawCalls, 3);

    // The manager outlives the scene, but its batches do not.
    scene::Load("Startup");
    player.Step(0.1);
    EXPECT_TRUE(BatchRendererManager::Instance().m_materialTable.empty());
    // The pictures can be compared exactly here: with no batch left, the vertices are not moved
    // beforehand.
    EXPECT_EQ(Photograph(), apart);
}

TEST(Batching, UnitsJoinOnceAndAChangeSplitsTheBatchForItsPeriod) {
    BatchRenderer& a = NewUnit("a");
    BatchRenderer& b = NewUnit("b");
    NewUnit("c");
    a.m_batchStablePeriod = 3;
    // The units join in the 22nd frame, so 21 frames must still show them one by one.
    RunFrames(21);
    EXPECT_THAT(Drawn(), ElementsAre("a:4", "b:4", "c:4"));
    RunFrames();
    EXPECT_THAT(Drawn(), ElementsAre("stone:12"));

    a.DisableBatch();
    a.SetEnabled(true);
    // The whole batch comes apart first, and b and c merge again only later. Enabling a shows it
    // again but does not bring it back into the batch.
    RunFrames(2);
    EXPECT_THAT(Drawn(), ElementsAre("a:4", "b:4", "c:4"));
    RunSeconds(1);
    EXPECT_THAT(Drawn(), ElementsAre("a:4", "stone:8"));

    BatchRenderer::_UpdateBatchRemove(b.object());
    RunSeconds(1);
    // With b taken out as well, c is the only candidate left, and a single unit is drawn as it is.
    EXPECT_THAT(Drawn(), ElementsAre("a:4", "b:4", "c:4"));
    BatchRenderer::_UpdateBatchAdd(b.object());
    BatchRendererManager& manager = BatchRendererManager::Instance();
    manager.GroupAll();
    EXPECT_THAT(Drawn(), ElementsAre("a:4", "stone:8"));
    manager.UngroupAll();
    EXPECT_THAT(Drawn(), ElementsAre("a:4", "b:4", "c:4"));
    manager.GroupAll();
    manager.DestroyAll();
    // Unlike UngroupAll, DestroyAll does not show the members b and c again.
    EXPECT_THAT(Drawn(), ElementsAre("a:4"));
}

TEST(Batching, AUnitGoesOnceIntoTheNewestBatchWithRoom) {
    BatchRenderer& first = NewUnit("a", 10'000);
    NewUnit("b", 10'000);
    NewUnit("c", 5'000);
    NewUnit("d", 1'384);  // would make 65,536
    RunSeconds(0.4);
    // The unit is a member already, so a second call must not add its 40000 vertices twice.
    BatchRendererManager::Instance().AddRenderer(first);
    RunFrames();
    // The 40000 vertices of b do not fit beside those of a, so they open a second batch, which c
    // fills up to 60000. The 5536 of d would make 65536 there, one too many, so they go to the
    // older batch: 40000 + 5536 = 45536.
    EXPECT_THAT(Drawn(), ElementsAre("stone:45536", "stone:60000"));
}

TEST(Batching, ABatchWithoutAPeriodIsNeverSplit) {
    BatchRenderer& a = NewUnit("a");
    NewUnit("b");
    NewUnit("c");
    a.m_batchStablePeriod = 0;
    RunSeconds(0.4);
    a.DisableBatch();
    EXPECT_THAT(Drawn(), ElementsAre("stone:12"));
    RunFrames();
    // The batch shrinks from 12 to 8 vertices without b and c being drawn singly in between. The
    // slab of a is missing because nothing enabled it after DisableBatch.
    EXPECT_THAT(Drawn(), ElementsAre("stone:8"));
}

TEST(Batching, PlantingPassesOverWhatCannotJoinAndReportsWhatIsCutShort) {
    const LogSpy spy;
    SceneObject& town = SceneObject::Create("Town");
    NewSlab("plain", &town);
    NewSlab("layered", &town).mesh->subMeshes.push_back({0, 1, 2});
    NewSlab("animated", &town).object().AddComponent<Animator>();
    NewSlab("bare", &town).materials.clear();
    SceneObject& ui = SceneObject::Create("All UI");
    NewSlab("icon", &ui);
    BatchRenderer::PlantBatchRenderer(town);
    BatchRenderer::PlantBatchRenderer(ui);
    RunSeconds(0.4);
    // The 8 vertices are "plain" and "layered": a second subMesh is reported but does not keep a
    // slab out.
    EXPECT_THAT(Drawn(), ElementsAre("animated:4", "bare:4", "icon:4", "stone:8"));
    EXPECT_THAT(spy.problems(), ElementsAre("More than one subMesh: layered"));
}

TEST(Batching, AMemberThatWentUnnoticedIsLeftOut) {
    const LogSpy spy;
    BatchRenderer& a = NewUnit("a");
    NewUnit("b");
    NewUnit("c");
    RunSeconds(0.4);
    BatchRendererManager& manager = BatchRendererManager::Instance();
    // While the manager is disabled, the destroyed unit stays unnoticed, so GroupAll meets a
    // member that is gone.
    manager.SetEnabled(false);
    DestroyNow(a.object());
    RunFrames();
    manager.GroupAll();
    EXPECT_THAT(Drawn(), ElementsAre("stone:8"));
    EXPECT_THAT(spy.problems(), IsEmpty());
}

TEST(Batching, AWatchedUnitLeavesWhenItMovesAndReturnsWhenStill) {
    BatchRenderer& a = NewUnit("a");
    NewUnit("b");
    const auto check = [&] {
        for (int call = 0; call < 7; ++call) a.WatchStillness();
        RunFrames();
    };
    RunSeconds(0.4);
    check();
    a.transform().SetPosition(kUp);
    check();
    // The batch had two members, so b is drawn singly as well once a has moved.
    EXPECT_THAT(Drawn(), ElementsAre("a:4", "b:4"));
    check();
    EXPECT_THAT(Drawn(), ElementsAre("stone:8"));
}

}  // namespace
}  // namespace tamberlode
