/*
 * Validates, merges and derives data for indexed triangles. Recalculating and combining read
 * indices through Checked, which throws before a bad index can reach a vertex. Lists beside the
 * vertices are mostly read through At, so one of the wrong length counts as absent. Tangents are
 * made perpendicular to the normals, so normals have to be up to date first.
 */
#include "engine/render/mesh.h"

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace tamberlode {
namespace {

// Stepping by three needs no test of its own, because Checked refuses a list whose length is not a
// multiple of three.
template <class Visitor>
void ForEachTriangle(const Mesh& mesh, Visitor visit) {
    for (int subMesh = 0; subMesh < static_cast<int>(mesh.subMeshes.size()); ++subMesh) {
        const std::vector<int>& indices = mesh.Checked(subMesh);
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            visit(indices[i], indices[i + 1], indices[i + 2]);
        }
    }
}

// Appends a piece's list, which the whole has as soon as any piece has it.
template <class T, class Move>
void Append(Mesh& whole, const Mesh& piece, std::vector<T> Mesh::*list, T otherwise, Move move) {
    // Must run before the piece's vertices are added, since the whole's vertex count tells how
    // many earlier entries to fill in. If 4 vertices without colours are followed by a piece of 3
    // with colours, the list gets 4 times `otherwise` and then the 3. While neither side has the
    // list, it stays empty.
    if ((whole.*list).empty() && (piece.*list).size() != piece.vertices.size()) return;
    (whole.*list).resize(whole.vertices.size(), otherwise);
    for (int i = 0; i < piece.vertexCount(); ++i) {
        (whole.*list).push_back(move(piece.At(piece.*list, i, otherwise)));
    }
}

}  // namespace

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& indices : subMeshes) all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

// Drops any further sub-meshes. The indices are not examined until something asks Checked for
// them.
void Mesh::SetTriangles(std::vector<int> indices) {
    subMeshes.resize(1);
    subMeshes.front() = std::move(indices);
}

void Mesh::Clear() {
    *this = {.name = name};
}

// The cast turns a negative number into a huge one, so a single comparison refuses both -1 and a
// number past the end. The indices are scanned again on each call, since the public lists may have
// changed in between.
const std::vector<int>& Mesh::Checked(int subMesh) const {
    if (static_cast<std::size_t>(subMesh) >= subMeshes.size()) {
        throw RangeError(Format("The mesh \"{0}\" has no sub-mesh {1}", name, subMesh));
    }
    const std::vector<int>& indices = subMeshes[subMesh];
    const auto isVertex = [&](int index) { return index >= 0 && index < vertexCount(); };
    if (indices.size() % 3 != 0 || !std::all_of(indices.begin(), indices.end(), isVertex)) {
        throw RangeError(Format("The mesh \"{0}\" has a triangle that lacks a vertex", name));
    }
    return indices;
}

// A triangle's normal is normalized before it is added, so small and large triangles weigh the
// same. Vertices in the same place but with different indices keep separate normals, which leaves
// a hard edge between them.
void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), {});
    ForEachTriangle(*this, [&](int a, int b, int c) {
        const Vector3 normal = (vertices[b] - vertices[a]).Cross(vertices[c] - vertices[a]);
        for (const int corner : {a, b, c}) normals[corner] += normal.normalized();
    });
    for (Vector3& normal : normals) normal = normal.normalized();
}

void Mesh::RecalculateTangents() {
    std::vector<Vector3> alongU(vertices.size());
    std::vector<Vector3> alongV(vertices.size());
    ForEachTriangle(*this, [&](int a, int b, int c) {
        const Vector3 ab = vertices[b] - vertices[a];
        const Vector3 ac = vertices[c] - vertices[a];
        const Vector2 uvAb = At(uv, b) - At(uv, a);
        const Vector2 uvAc = At(uv, c) - At(uv, a);
        // Twice the signed area of the triangle in the texture. It is 0 if the coordinates are
        // missing or fall on one line, and such a triangle is passed over because the steps below
        // divide by it.
        const float area = uvAb.x * uvAc.y - uvAc.x * uvAb.y;
        if (area == 0) return;
        for (const int corner : {a, b, c}) {
            alongU[corner] += (ab * uvAc.y - ac * uvAb.y) / area;
            alongV[corner] += (ac * uvAb.x - ab * uvAc.x) / area;
        }
    });

    tangents.clear();
    for (int i = 0; i < vertexCount(); ++i) {
        const Vector3 normal = At(normals, i);
        // Takes away the part that runs along the normal. If nothing is left, kRight stands in.
        Vector3 tangent = (alongU[i] - normal * normal.Dot(alongU[i])).normalized();
        if (tangent == Vector3{}) tangent = kRight;
        // Becomes -1 where the texture is mirrored, so that the normal crossed with the tangent,
        // times this, points the way V grows.
        const float hand = normal.Cross(tangent).Dot(alongV[i]) < 0 ? -1.0f : 1.0f;
        tangents.push_back({tangent.x, tangent.y, tangent.z, hand});
    }
}

void Mesh::Combine(std::span<const Piece> pieces) {
    // Built aside, since this mesh may be among the pieces and a piece may be unsound.
    Mesh whole{.name = name, .subMeshes = std::vector<std::vector<int>>(1)};
    for (const Piece& piece : pieces) {
        if (!piece.mesh) throw NoneError("A piece to combine has no mesh");
        const Mesh& part = *piece.mesh;
        // Indices move up by the number of vertices already there: after a piece of 4, index 2
        // becomes 6. The part's vertices are therefore added last, and in full, even if the
        // sub-mesh uses few of them.
        for (const int index : part.Checked(piece.subMesh)) {
            whole.subMeshes.front().push_back(whole.vertexCount() + index);
        }
        const auto unchanged = [](auto value) { return value; };
        Append(whole, part, &Mesh::uv, {}, unchanged);
        Append(whole, part, &Mesh::colors, colors::kWhite, unchanged);
        Append(whole, part, &Mesh::normals, {}, [&](Vector3 n) { return piece.matrix.Normal(n); });
        Append(whole, part, &Mesh::tangents, {}, [&](Vector4 t) {
            // The matrix may scale, so the length is restored; `w` holds the hand and is passed on
            // as it is.
            const Vector3 turned = piece.matrix.Direction({t.x, t.y, t.z}).normalized();
            return Vector4{turned.x, turned.y, turned.z, t.w};
        });
        for (const Vector3 vertex : part.vertices) {
            whole.vertices.push_back(piece.matrix.Point(vertex));
        }
    }
    *this = std::move(whole);
}

}  // namespace tamberlode
