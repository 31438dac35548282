/*
 * Collects quads in a local builder, then moves them into the mesh that Target chooses. Points and
 * rectangles wait in static lists shared by all callers; createLines and createQuads empty their
 * list as they start, so a build that is refused uses them up too. To reuse a mesh, call BeginMesh
 * first, then the Add calls, then the create call, since BeginMesh drops the rectangles gathered
 * before it.
 */
#include "kits/mesh/mesh_creator.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace tamberlode {
namespace {

constexpr int kCorners = 4;
constexpr Vector2 kQuadUv[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
constexpr int kQuadTriangles[] = {0, 1, 2, 2, 3, 0};
// The triangle list is the longest, with six entries a quad, so keeping its length within an int
// keeps the vertex numbers within one too.
constexpr std::int64_t kMostQuads = INT32_MAX / std::size(kQuadTriangles);

class Quads {
public:
    void Add(Vector3 v1, Vector3 v2, Vector3 v3, Vector3 v4) {
        // Read before the vertices go in, so a second quad gets 4, 5, 6, 6, 7, 4.
        const auto first = static_cast<int>(_vertices.size());
        _vertices.insert(_vertices.end(), {v1, v2, v3, v4});
        _uv.insert(_uv.end(), std::begin(kQuadUv), std::end(kQuadUv));
        for (const int corner : kQuadTriangles) _triangles.push_back(first + corner);
    }

    // A rect at x 1, y 2 with size 3 by 4 gives (1, 0, 2), (1, 0, 6), (4, 0, 6) and (4, 0, 2).
    void AddOnGround(const Rect& rect) {
        const Vector2 max = rect.max();
        Add({rect.x, 0, rect.y}, {rect.x, 0, max.y}, {max.x, 0, max.y}, {max.x, 0, rect.y});
    }

    std::size_t count() const { return _vertices.size() / kCorners; }

    // The added triangles have all their corners at vertex 0, so they cover no area and nothing
    // shows.
    void PadWithZeros(std::size_t quads) {
        _vertices.resize(quads * kCorners);
        _uv.resize(quads * kCorners);
        _triangles.resize(quads * std::size(kQuadTriangles));
    }

    std::shared_ptr<Mesh> MoveInto(std::shared_ptr<Mesh> mesh, std::string name) {
        mesh->name = std::move(name);
        mesh->vertices = std::move(_vertices);
        mesh->uv = std::move(_uv);
        mesh->SetTriangles(std::move(_triangles));
        mesh->RecalculateNormals();
        return mesh;
    }

private:
    std::vector<Vector3> _vertices;
    std::vector<Vector2> _uv;
    std::vector<int> _triangles;
};

// With y as up, a line along z gives x.
Vector3 RightOf(Vector3 start, Vector3 end, Vector3 up) {
    return up.Cross(end - start).normalized();
}

}  // namespace

void MeshCreator::BeginMesh(const std::shared_ptr<Mesh>& buff) {
    meshBuff = buff;
    BeginMultiQuads();
}

std::shared_ptr<Mesh> MeshCreator::Target() {
    return meshBuff.expired() ? std::make_shared<Mesh>() : meshBuff.lock();
}

std::shared_ptr<Mesh> MeshCreator::createQuad(Vector3 v1, Vector3 v2, Vector3 v3, Vector3 v4) {
    Quads quads;
    quads.Add(v1, v2, v3, v4);
    return quads.MoveInto(Target(), "Quad");
}

std::shared_ptr<Mesh> MeshCreator::createLine(Vector3 start, Vector3 end, Vector3 up,
                                              float lineWidth) {
    const Vector3 half = RightOf(start, end, up) * (lineWidth / 2);
    const auto mesh = createQuad(start + half, start - half, end - half, end + half);
    mesh->name = "Line";
    return mesh;
}

std::shared_ptr<Mesh> MeshCreator::createLines(Vector3 up, float lineWidth, int lineNumber) {
    const std::vector<Vector3> points = std::exchange(lineVectors, {});
    // Checked before the cast, which would turn a negative number into a huge one.
    if (lineNumber < 0) throw RangeError(Format("A line cannot have {0} segments", lineNumber));
    const auto segments = static_cast<std::size_t>(lineNumber);
    const auto mesh = Target();
    // Five points allow at most four segments; asking for five leaves the mesh as it was.
    if (points.size() <= 1 || segments >= points.size()) return mesh;

    Quads quads;
    for (std::size_t k = 0; quads.count() < segments && k + 1 < points.size(); ++k) {
        const Vector3 start = points[k];
        const Vector3 end = points[k + 1];
        // Points A, B, break, C, D make the strips AB and CD; the two pairs that touch the break
        // are passed over.
        if (start == kBreak || end == kBreak) continue;
        // The points form one edge and the full width lies beside them, whereas createLine puts
        // half on each side.
        const Vector3 side = RightOf(start, end, up) * lineWidth;
        quads.Add(start + side, start, end, end + side);
    }
    quads.PadWithZeros(segments);
    mesh->Clear();
    return quads.MoveInto(mesh, "Lines");
}

std::shared_ptr<Mesh> MeshCreator::createQuadLine(Vector3 v1, Vector3 v2, Vector3 v3, Vector3 v4,
                                                  Vector3 up, float lineWidth) {
    // Coming back to v1 closes the outline. Points gathered earlier with AddLinePoint are lost.
    lineVectors = {v1, v2, v3, v4, v1};
    const auto mesh = createLines(up, lineWidth, kCorners);
    mesh->name = "QuadLine";
    return mesh;
}

void MeshCreator::BeginMultiQuads() {
    lineRects.clear();
    lineColors.clear();
}

void MeshCreator::AddQuad(Rect rect, Color color1, Color color2, Color color3, Color color4) {
    AddQuad(rect);
    lineColors.insert(lineColors.end(), {color1, color2, color3, color4});
}

std::shared_ptr<Mesh> MeshCreator::createQuads(Vector3 /*up*/) {
    const std::vector<Rect> rects = std::exchange(lineRects, {});
    std::vector<Color> cornerColors = std::exchange(lineColors, {});
    const auto mesh = Target();
    if (rects.empty()) return mesh;

    Quads quads;
    for (const Rect& rect : rects) quads.AddOnGround(rect);
    // Comes before the colours are set, as it would wipe them.
    mesh->Clear();
    // One coloured rect and one plain give 4 colours for 8 vertices, so the mesh gets none.
    if (cornerColors.size() == rects.size() * kCorners) mesh->colors = std::move(cornerColors);
    return quads.MoveInto(mesh, "Quads");
}

std::shared_ptr<Mesh> MeshCreator::createTileArea(float startx, float startz, float tilex,
                                                  float tilez, int xCount, int zCount) {
    // Multiplied in 64 bits, because 100000 by 100000 would overflow an int before the comparison.
    if (xCount < 0 || zCount < 0 || std::int64_t{xCount} * zCount > kMostQuads) {
        throw RangeError(Format("A mesh cannot have {0} by {1} tiles", xCount, zCount));
    }
    Quads quads;
    for (int i = 0; i < xCount; ++i) {
        for (int j = 0; j < zCount; ++j) {
            quads.AddOnGround({startx + i * tilex, startz + j * tilez, tilex, tilez});
        }
    }
    return quads.MoveInto(Target(), "TileMesh");
}

void MeshCreator::setVerticesColorForTileMesh(std::span<const Color> _colors,
                                              std::span<const std::uint8_t> _colorIndex) {
    const auto mesh = meshBuff.lock();
    if (!mesh || _colorIndex.size() * kCorners != mesh->vertices.size()) return;

    std::vector<Color> cornerColors;
    for (const std::size_t index : _colorIndex) {
        if (index >= _colors.size()) {
            throw RangeError(Format("A palette of {0} has no colour {1}", _colors.size(), index));
        }
        cornerColors.insert(cornerColors.end(), kCorners, _colors[index]);
    }
    // Assigned once the whole list is built, so that a bad index leaves the old colours in place.
    mesh->colors = std::move(cornerColors);
}

}  // namespace tamberlode
