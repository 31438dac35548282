/*
 * Builds meshes from points, rectangles and tiles and compares their vertices with numbers worked
 * out by hand. MeshCreator is used through static calls and keeps state between them: added points
 * and rectangles wait until a create call uses them up, and BeginMesh names a mesh to write into
 * until EndMesh. The last test covers UILineMesh, which takes its lines as an argument instead.
 */
#include "kits/mesh/mesh_creator.h"

#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "kits/mesh/line_mesh.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Points = std::vector<Vector3>;

std::shared_ptr<Mesh> Lines(const Points& points, int segments) {
    for (const Vector3 point : points) MeshCreator::AddLinePoint(point);
    return MeshCreator::createLines(kUp, 1, segments);
}

TEST(MeshCreator, ALineIsCentredAndFacesUp) {
    const auto line = MeshCreator::createLine({}, kRight, kUp, 1);
    EXPECT_EQ(line->name, "Line");
    // The width of 1 is split evenly over both sides of the line, hence z from -0.5 to 0.5.
    EXPECT_EQ(line->vertices, (Points{{0, 0, -0.5f}, {0, 0, 0.5f}, {1, 0, 0.5f}, {1, 0, -0.5f}}));
    EXPECT_EQ(line->uv, (std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(line->normals, Points(4, kUp));
}

TEST(MeshCreator, StripsBreakAtTheMarkerAndSpareRoomStaysZero) {
    constexpr Vector3 kBreak = MeshCreator::kBreak;
    // Three segments reserve 12 vertices and 18 indices. The two markers in a row still separate
    // just two strips of one segment, so the third quad keeps its zeros, and its triangles, with
    // all corners at vertex 0, cover no area.
    const auto mesh = Lines({{0, 0, 0}, {2, 0, 0}, kBreak, kBreak, {5, 0, 5}, {5, 0, 7}}, 3);
    EXPECT_EQ(mesh->vertices, (Points{{0, 0, -1},
                                      {0, 0, 0},
                                      {2, 0, 0},
                                      {2, 0, -1},  //
                                      {6, 0, 5},
                                      {5, 0, 5},
                                      {5, 0, 7},
                                      {6, 0, 7},  //
                                      {},
                                      {},
                                      {},
                                      {}}));
    EXPECT_THAT(mesh->triangles(),
                ElementsAre(0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4, 0, 0, 0, 0, 0, 0));
    EXPECT_THROW(Lines({kUp, kRight}, -1), RangeError);
}

TEST(MeshCreator, WritesIntoTheMeshGivenUnlessThereIsNothingToBuild) {
    const auto mesh = std::make_shared<Mesh>();
    MeshCreator::BeginMesh(mesh);
    MeshCreator::createQuadLine({}, kForward, kForward + kRight, kRight, kUp, 0.1f);
    EXPECT_EQ(Lines({kUp, kRight}, 2), mesh);
    MeshCreator::createLines(kUp, 1, 1);  // the points are gone
    MeshCreator::createQuads(kUp);
    // The name and the 16 normals, 4 for each side of the outline, still come from createQuadLine,
    // so the later calls must leave them alone.
    EXPECT_EQ(mesh->name, "QuadLine");
    EXPECT_EQ(mesh->normals, Points(16, kUp));

    MeshCreator::EndMesh();
    EXPECT_NE(MeshCreator::createQuads(kUp), mesh);
}

TEST(MeshCreator, RectanglesAreColouredOnlyWhenAllAre) {
    MeshCreator::AddQuad({0, 0, 1, 1});
    MeshCreator::AddQuad({0, 0, 1, 1}, colors::kRed);
    // One rectangle without a colour is enough to leave the whole mesh uncoloured.
    EXPECT_THAT(MeshCreator::createQuads(kUp)->colors, IsEmpty());

    MeshCreator::AddQuad({1, 2, 3, 4}, colors::kRed);
    const auto mesh = MeshCreator::createQuads(kUp);
    // A rectangle is x, y, width and height laid on the ground, with y becoming z: x runs from 1
    // to 1 + 3 = 4 and z from 2 to 2 + 4 = 6.
    EXPECT_EQ(mesh->vertices, (Points{{1, 0, 2}, {1, 0, 6}, {4, 0, 6}, {4, 0, 2}}));
    EXPECT_EQ(mesh->colors, std::vector(4, colors::kRed));
}

TEST(MeshCreator, TilesRunByColumnAndABadColouringChangesNothing) {
    const auto mesh = MeshCreator::createTileArea(0, 0, 1, 1, 2, 3);
    ASSERT_EQ(mesh->vertexCount(), 24);
    // With 3 tiles to a column and 4 vertices to a tile, vertex 12 opens the second column, at x =
    // 1.
    EXPECT_EQ(mesh->vertices[12], kRight);
    // The product of the two counts is 2^32, which would wrap to 0 in 32 bits.
    EXPECT_THROW(MeshCreator::createTileArea(0, 0, 1, 1, 1 << 16, 1 << 16), RangeError);

    const auto paint = [](const std::vector<std::uint8_t>& indices) {
        MeshCreator::setVerticesColorForTileMesh(std::vector{colors::kGrey, colors::kRed}, indices);
    };
    MeshCreator::BeginMesh(mesh);
    paint({0, 0, 0, 1, 0, 0});
    // Six tiles need six indices. A list of another length is ignored without an error.
    paint({1, 1});
    // Index 2 lies outside the two colours. It comes last, so the check must precede any painting,
    // or the first five tiles would have changed.
    EXPECT_THROW(paint({1, 1, 1, 0, 1, 2}), RangeError);
    std::vector expected(24, colors::kGrey);
    std::fill_n(expected.begin() + 12, 4, colors::kRed);
    EXPECT_EQ(mesh->colors, expected);
}

TEST(LineMesh, JoinsItsLinesIntoOneBlueMesh) {
    const UILineMesh::LineData lines[] = {{{}, {4, 0, 0}, 1}, {{}, {0, 4, 0}, 2}};
    const auto mesh = UILineMesh::MakeMeshLine(lines);
    // The third number of a line reaches to each side: 1 gives y from -1 to 1, and 2 gives x from
    // -2 to 2.
    EXPECT_EQ(mesh->vertices, (Points{{0, -1, 0},
                                      {0, 1, 0},
                                      {4, -1, 0},
                                      {4, 1, 0},  //
                                      {2, 0, 0},
                                      {-2, 0, 0},
                                      {2, 4, 0},
                                      {-2, 4, 0}}));
    // The indices of the second line are those of the first plus its 4 vertices.
    EXPECT_THAT(mesh->triangles(), ElementsAre(0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6));
    EXPECT_EQ(mesh->colors, std::vector(8, Color{0, 0, 1}));
    EXPECT_EQ(mesh->tangents.size(), 8u);
}

}  // namespace
}  // namespace tamberlode
