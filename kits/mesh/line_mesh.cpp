/*
 * Makes each line a strip of four corners and gathers the strips into one mesh. The vertices of
 * all lines go in before the colours, triangles and tangents, which depend on them.
 */
#include "kits/mesh/line_mesh.h"

namespace tamberlode {
namespace {

constexpr std::array<int, 6> kLineTriangles{0, 1, 2, 1, 3, 2};
constexpr Color kBlue{0, 0, 1};

}  // namespace

std::shared_ptr<Mesh> LineMesh::MakeMeshLine(std::span<const LineData> _lstLine) {
    std::vector<MeshData> lines;
    for (const LineData& line : _lstLine) {
        lines.push_back(MakeMeshData(line.mStartPos, line.mEndPos, line.mWidth));
    }
    return CombineMeshData(lines);
}

LineMesh::MeshData LineMesh::MakeMeshData(Vector3 _startPos, Vector3 _endPos, float _width) {
    // Crossing with kForward gives a direction in the x-y plane, square to the line; a width of 1
    // makes a strip 2 wide.
    const Vector3 side = (_endPos - _startPos).normalized().Cross(kForward) * _width;
    return {{_startPos + side, _startPos - side, _endPos + side, _endPos - side}, kLineTriangles};
}

std::shared_ptr<Mesh> LineMesh::CombineMeshData(std::span<const MeshData> lst) {
    const auto mesh = std::make_shared<Mesh>();
    std::vector<int> triangles;
    for (const MeshData& line : lst) {
        // Counted before this line's vertices go in, so the second line gets 4, 5, 6, 5, 7, 6.
        for (const int corner : kLineTriangles) triangles.push_back(mesh->vertexCount() + corner);
        mesh->vertices.insert(mesh->vertices.end(), line.mVertices.begin(), line.mVertices.end());
    }
    mesh->colors.assign(mesh->vertices.size(), kBlue);
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateTangents();
    return mesh;
}

}  // namespace tamberlode
