// Builds meshes out of quads: lines, outlines, rectangles on the ground and grids of tiles. Each
// quad has four vertices of its own and shows the whole texture.
//
// Between BeginMesh and EndMesh the builders write into the mesh given; otherwise, or once its
// owners have dropped it, each makes a new one. All answer with the mesh.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/rect.h"
#include "engine/render/mesh.h"

namespace tamberlode {

class MeshCreator {
public:
    // Among the points of createLines, this ends one strip and begins the next.
    static constexpr Vector3 kBreak{-100, -100, -100};

    // Both drop the rectangles gathered so far.
    static void BeginMesh(const std::shared_ptr<Mesh>& buff);
    static void EndMesh() { BeginMesh(nullptr); }

    static std::shared_ptr<Mesh> createQuad(Vector3 v1, Vector3 v2, Vector3 v3, Vector3 v4);
    // Centred on the line, and facing `up`.
    static std::shared_ptr<Mesh> createLine(Vector3 start, Vector3 end, Vector3 up,
                                            float lineWidth);

    static void BeginLine() { lineVectors.clear(); }
    static void AddLinePoint(Vector3 point) { lineVectors.push_back(point); }
    // Uses the points up. The strips lie to the right of them, with room for `lineNumber` segments;
    // nothing is built unless there are more points than that.
    static std::shared_ptr<Mesh> createLines(Vector3 up, float lineWidth, int lineNumber);
    static std::shared_ptr<Mesh> createQuadLine(Vector3 v1, Vector3 v2, Vector3 v3, Vector3 v4,
                                                Vector3 up, float lineWidth);

    static void BeginMultiQuads();
    static void AddQuad(Rect rect) { lineRects.push_back(rect); }
    static void AddQuad(Rect rect, Color color) { AddQuad(rect, color, color, color, color); }
    static void AddQuad(Rect rect, Color color1, Color color2, Color color3, Color color4);
    // Uses the rectangles up. They lie on the ground whatever `up` is, with their y as z, and are
    // coloured only if all of them came with colours.
    static std::shared_ptr<Mesh> createQuads(Vector3 up);

    // Column by column: tile (i, j) is number i * zCount + j.
    static std::shared_ptr<Mesh> createTileArea(float startx, float startz, float tilex,
                                                float tilez, int xCount, int zCount);
    // For the mesh of BeginMesh, and only given one index for each of its tiles. An index outside
    // the palette is a RangeError that changes nothing.
    static void setVerticesColorForTileMesh(std::span<const Color> _colors,
                                            std::span<const std::uint8_t> _colorIndex);

private:
    static std::shared_ptr<Mesh> Target();

    static inline std::weak_ptr<Mesh> meshBuff;
    static inline std::vector<Vector3> lineVectors;
    static inline std::vector<Rect> lineRects;
    static inline std::vector<Color> lineColors;
};

}  // namespace tamberlode
