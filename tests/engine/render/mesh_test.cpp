/*
 * Draws flat sheets before the Stage camera and compares pixels of the photograph with colours
 * worked out by hand. Square builds the geometry, AddSheet puts it into the scene under one
 * material, and the tests change transforms, materials or meshes between photographs. The last two
 * tests turn to the mesh data: normals, tangents, and indices that do not form triangles over the
 * vertices.
 */
#include "tests/engine/render/stage.h"
#include "tests/support/near.h"

namespace tamberlode {
namespace {

using colors::kBlack;
using colors::kRed;
using colors::kWhite;

// It faces the camera.
std::shared_ptr<Mesh> Square(float half) {
    // From the camera's side, at negative z, the corners run clockwise from the lower left. That
    // winding makes the normals point to -z; reversed, the sheet would show its back.
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}};
    mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    mesh->RecalculateNormals();
    return mesh;
}

class Meshes : public Stage {
protected:
    static MeshRenderer& AddSheet(Material material, Vector3 position = {}, Vector3 euler = {}) {
        auto& sheet = Add<MeshRenderer>(position);
        sheet.transform().SetEuler(euler);
        // The mesh is built anew for each sheet, so a test can change its colours or triangles
        // without altering another sheet.
        sheet.mesh = Square(50);
        sheet.materials = {std::make_shared<Material>(std::move(material))};
        return sheet;
    }
};

// The sheets cross along the vertical axis: red's right half and green's left half swing towards
// the camera, so each wins on one side. They reach about 35 units in depth, so blue at z 60 lies
// behind both and its high sortingOrder does not lift it over them.
TEST_F(Meshes, HideEachOtherAndSpritesByDepthAndHaveNoBack) {
    AddSheet({.color = kRed}, {}, {0, 45, 0});
    auto& green = AddSheet({.color = kGreen}, {}, {0, -45, 0});
    AddSquare(kBlue, {0, 0, 60}, 200).sortingOrder = 9;
    const Bitmap picture = Photograph();
    EXPECT_THAT(picture.Get(110, 100), LooksLike(kRed));
    EXPECT_THAT(picture.Get(90, 100), LooksLike(kGreen));
    EXPECT_THAT(picture.Get(10, 100), LooksLike(kBlue));

    // -45 + 180 = 135 leaves green in the same plane but turns its back to the camera.
    green.transform().SetEuler({0, 135, 0});
    EXPECT_EQ(CountOf(Photograph(), kGreen), 0);
}

TEST_F(Meshes, ALitGroundRecedesUnderAPerspectiveCamera) {
    camera.orthographic = false;
    camera.transform().offset = {0, 100, -100};
    camera.transform().SetEuler({45, 0, 0});
    auto& ground = AddSheet({.lit = true}, {}, {90, 0, 0});
    const Bitmap picture = Photograph();
    const Color lit = picture.Get(100, 100);
    // Rows count from the top. Column 35 meets the ground at row 140, close to the camera, and
    // misses it at row 70, where the far part looks narrower.
    EXPECT_THAT(picture.Get(35, 140), LooksLike(lit));
    EXPECT_THAT(picture.Get(35, 70), LooksLike(kBlack));

    ground.transform().SetEuler({0, -40, 0});
    EXPECT_THAT(Center().r, testing::AllOf(testing::Gt(0.2f), testing::Lt(lit.r - 0.2f)));
    Material::maximumDetail = 100;
    EXPECT_THAT(Center(), LooksLike(kWhite));
}

TEST_F(Meshes, AnOwnMaterialStepsThroughASheetFromItsUpperLeft) {
    Bitmap tiles(64, 64, kWhite);
    for (int x = 0; x < 32; ++x) {
        for (int y = 0; y < 64; ++y) tiles.Set(x, y, y < 32 ? kRed : kGreen);
    }
    auto& sheet = AddSheet({.texture = Texture::Create(tiles), .tiling = {0.5f, 0.5f}});
    // Taken before the first OwnMaterial call, so the last check can show that the offsets went to
    // a copy.
    const auto shared = sheet.sharedMaterial();
    EXPECT_THAT(Center(), LooksLike(kRed));
    sheet.OwnMaterial()->offset = {0.5f, 0};
    EXPECT_THAT(Center(), LooksLike(kWhite));
    // The offset's y points up, so -0.5 moves the visible quarter from the red upper half down to
    // the green lower half.
    sheet.OwnMaterial()->offset = {0, -0.5f};
    EXPECT_THAT(Center(), LooksLike(kGreen));
    EXPECT_EQ(sheet.OwnMaterial(), sheet.OwnMaterial());
    EXPECT_EQ(shared->offset, Vector2{});
}

TEST_F(Meshes, EachSubMeshHasItsMaterial) {
    auto& sheet = AddSheet({.color = kRed});
    sheet.mesh->subMeshes = {{0, 1, 2}, {2, 3, 0}};
    sheet.materials.push_back(
        std::make_shared<Material>(Material{.color = kGreen.WithAlpha(0.5f), .transparent = true}));
    // Triangle 0, 1, 2 is the upper left half and takes the first material; 2, 3, 0 is the lower
    // right half and takes the second, whose half alpha over black gives 0.5 green.
    EXPECT_THAT(Photograph().Get(70, 70), LooksLike(kRed));
    EXPECT_THAT(Photograph().Get(130, 130), LooksLike({0, 0.5f, 0}));
}

TEST_F(Meshes, CombinedTheyLookTheSameInOneDrawCall) {
    auto& plain = AddSheet({.lit = true}, {-30, 20, 0}, {30, 0, 10});
    auto& painted = AddSheet({.lit = true}, {40, -20, 0}, {0, 40, 0});
    painted.mesh->colors = {kRed, kGreen, kBlue, kWhite};
    painted.transform().localScale = {0.5f, 1, 2};
    const Bitmap apart = Photograph();
    EXPECT_EQ(render::statistics().drawCalls, 2);

    std::vector<Mesh::Piece> pieces;
    for (auto* sheet : {&plain, &painted}) {
        pieces.push_back({sheet->mesh.get(), 0, sheet->transform().matrix()});
        sheet->SetEnabled(false);
    }
    // Combine has to replace the square AddSheet supplied, or that square would show up in the
    // comparison. Only one piece has vertex colours, and the other must still look uncoloured.
    AddSheet({.lit = true}).mesh->Combine(pieces);
    const Bitmap together = Photograph();
    EXPECT_EQ(render::statistics().drawCalls, 1);
    EXPECT_TRUE(std::equal(apart.pixels().begin(), apart.pixels().end(), together.pixels().begin(),
                           [](Pixel a, Pixel b) { return AreAlike(a.color(), b.color()); }));
}

TEST(Mesh, NormalsFaceTheFrontAndTangentsFollowU) {
    const auto mesh = Square(1);
    // Here u grows from vertex 0 to vertex 1, which is upwards, hence the tangent (0, 1, 0).
    // Normal cross tangent is +x, the direction in which v grows, hence w = 1.
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->RecalculateTangents();
    EXPECT_THAT(mesh->normals, testing::Each(IsNear({0, 0, -1})));
    EXPECT_THAT(mesh->tangents, testing::Each(Vector4{0, 1, 0, 1}));
    mesh->uv.clear();
    mesh->RecalculateTangents();
    EXPECT_THAT(mesh->tangents,
                testing::AllOf(testing::SizeIs(4), testing::Each(Vector4{1, 0, 0, 1})));
}

TEST_F(Meshes, ATriangleWithoutAVertexIsAnErrorToAllThatFollowIt) {
    auto& sheet = AddSheet({});
    // With four vertices, index 4 is one too many, -1 is below the range, and two indices make no
    // whole triangle. SetTriangles accepts them all; the error comes from whatever uses them.
    for (const std::vector<int>& indices : {std::vector{0, 1, 4}, {0, -1, 2}, {0, 1}}) {
        sheet.mesh->SetTriangles(indices);
        EXPECT_THROW(sheet.Validate(), RangeError);
        EXPECT_THROW(sheet.mesh->RecalculateNormals(), RangeError);
        EXPECT_THROW(Mesh().Combine({{{sheet.mesh.get()}}}), RangeError);
        EXPECT_THAT(Center(), LooksLike(kBlack));
        // Emptying the log counts the one report of this round and keeps Stage's destructor from
        // failing the test over it.
        EXPECT_EQ(std::exchange(log.entries, {}).size(), 1u);
    }
}

}  // namespace
}  // namespace tamberlode
