/*
 * Sets layers, attaches children, finds descendants by name and resets transforms.
 */
#include "kits/helpers/object_helpers.h"

namespace tamberlode::GameEngine {

void GameObjectHelper::SetLayer(SceneObject& object, int layer) {
    object.Visit([layer](SceneObject& each) { each.layer = layer; });
}

void GameObjectHelper::SetChild(SceneObject& object, SceneObject* child, bool isResetTransform) {
    if (!child) return;
    child->SetParent(&object);
    // This has to follow SetParent, which keeps the child's place in the world: a reset made
    // before it would not leave the child at the parent's origin.
    if (isResetTransform) TransformHelper::Reset(child->transform());
}

Transform* TransformHelper::SearchChild(const Transform& transform, std::string_view childName,
                                        int recursivelyDepth) {
    if (childName.empty()) return nullptr;
    return DoSearchChild(transform.object(), childName, recursivelyDepth);
}

Transform* TransformHelper::DoSearchChild(const SceneObject& parent, std::string_view name,
                                          int depth) {
    // All the direct children are compared before any is entered, so a near match wins over a
    // deeper one under an earlier sibling.
    for (const auto& child : parent.children()) {
        if (child->name == name) return &child->transform();
    }
    if (depth == 0) return nullptr;
    for (const auto& child : parent.children()) {
        // A positive depth loses one per level, so 1 reaches the grandchildren. A negative one is
        // passed on unchanged and never meets the stop at 0.
        if (Transform* found = DoSearchChild(*child, name, depth > 0 ? depth - 1 : depth)) {
            return found;
        }
    }
    return nullptr;
}

void TransformHelper::Reset(Transform& transform) {
    transform.SetLocalPosition({});
    transform.localRotation = {};
    transform.localScale = Vector3::Uniform(1);
}

}  // namespace tamberlode::GameEngine
