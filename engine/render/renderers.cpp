/*
 * Draws sprites, meshes and texts in their object's own units, relying on the painter having been
 * placed on that object before Paint, since the coordinates and the facing test both come from
 * that placement.
 */
#include "engine/render/renderers.h"

#include "engine/core/errors.h"
#include "engine/render/painter.h"

namespace tamberlode {

Rect SpriteRenderer::rect() const {
    if (!sprite) return {};
    const Vector2 shown = size == Vector2{} ? sprite->size / kPixelsPerUnit : size;
    // A shown size of 2 by 1 with the pivot at 0.5, 0.5 gives the corner -1, -0.5, so the pivot
    // falls on the object's origin.
    const Vector2 corner = -shown * sprite->pivot;
    return Rect::Between(corner, corner + shown);
}

void SpriteRenderer::Paint(Painter& painter) {
    if (!sprite || (oneSided && painter.facesAway())) return;
    painter.DrawSprite(*sprite, rect(), color);
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

std::shared_ptr<Material> MeshRenderer::OwnMaterial() {
    if (!sharedMaterial()) throw NoneError(name() + " has no material");
    std::shared_ptr<Material>& first = materials.front();
    // The weak pointer matches only while the copy made here is still first; after another
    // material takes its place, the next call copies that one.
    if (first != _ownMaterial.lock()) {
        first = std::make_shared<Material>(*first);
        _ownMaterial = first;
    }
    return first;
}

bool MeshRenderer::isOpaque() const {
    // One opaque material queues the whole mesh with the opaque drawables; with no materials it
    // queues with the blended ones.
    return std::any_of(materials.begin(), materials.end(),
                       [](const auto& material) { return material && !material->transparent; });
}

void MeshRenderer::Paint(Painter& painter) {
    if (!mesh) return;
    const auto count = static_cast<int>(std::min(materials.size(), mesh->subMeshes.size()));
    for (int i = 0; i < count; ++i) {
        if (materials[i]) painter.DrawMesh(*mesh, i, *materials[i]);
    }
}

void MeshRenderer::Validate() const {
    for (int i = 0; mesh && i < static_cast<int>(mesh->subMeshes.size()); ++i) mesh->Checked(i);
}

void TextMesh::Paint(Painter& painter) {
    if (oneSided && painter.facesAway()) return;
    _layout.Update(text, {.font = font, .size = fontSize, .alignment = alignment}, {});
    painter.DrawText(_layout, color, {.color = outlineColor});
}

}  // namespace tamberlode
