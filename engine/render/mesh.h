// Indexed triangles. Data writes a mesh in place; copies of an object share it.
//
// A triangle faces the side on which its corners run clockwise. The lists beside `vertices` count
// only when they have one entry for each vertex. An index with no vertex is a RangeError to
// whatever follows it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/matrix.h"

namespace tamberlode {

struct Mesh {
    struct Piece {
        const Mesh* mesh = nullptr;
        int subMesh = 0;
        Matrix matrix;
    };

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<std::vector<int>> subMeshes;  // three indices to a triangle

    int vertexCount() const { return static_cast<int>(vertices.size()); }

    // The entry of one of the lists for a vertex, or `otherwise` if that list does not count.
    template <class T>
    T At(const std::vector<T>& list, int vertex, T otherwise = {}) const {
        return list.size() == vertices.size() ? list[vertex] : otherwise;
    }

    // Of all sub-meshes together.
    std::vector<int> triangles() const;
    // As the only sub-mesh.
    void SetTriangles(std::vector<int> indices);

    // Keeps the name.
    void Clear();
    void RecalculateNormals();
    void RecalculateTangents();

    // Becomes the pieces, each moved by its matrix, as one sub-mesh.
    void Combine(std::span<const Piece> pieces);

    // The indices of a sub-mesh, once they are known to be sound.
    const std::vector<int>& Checked(int subMesh) const;

    DESCRIBE(Mesh, void, name, vertices, uv, colors, normals, tangents, subMeshes)
};

}  // namespace tamberlode
