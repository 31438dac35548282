// Builds one blue mesh out of straight lines that lie in the x-y plane.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/render/mesh.h"

namespace tamberlode {

class LineMesh {
public:
    struct LineData {
        Vector3 mStartPos;
        Vector3 mEndPos;
        float mWidth = 0;  // to each side
    };

    struct MeshData {
        std::array<Vector3, 4> mVertices;
        std::array<int, 6> mTriangles{};
    };

    static std::shared_ptr<Mesh> MakeMeshLine(std::span<const LineData> _lstLine);
    static MeshData MakeMeshData(Vector3 _startPos, Vector3 _endPos, float _width);
    // Only the vertices of the records count: each is joined up as a line is.
    static std::shared_ptr<Mesh> CombineMeshData(std::span<const MeshData> lst);
};

class UILineMesh : public LineMesh {};

}  // namespace tamberlode
