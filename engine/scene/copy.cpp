/*
 * Copies a tree of scene objects in two passes. CopyTree makes the objects and components, assigns
 * the fields as they are and notes each original with its copy. RedirectReferences then searches
 * the copied fields and points references to noted originals at their copies. References that lead
 * out of the tree stay as they were.
 */
#include "engine/scene/copy.h"

#include "engine/core/type.h"

namespace tamberlode {
namespace {

class Copier {
public:
    std::unique_ptr<SceneObject> CopyTree(const SceneObject& original) {
        std::unique_ptr<SceneObject> copy = SceneObject::CreateDetached(original.name);
        copy->tag = original.tag;
        copy->layer = original.layer;
        copy->SetActive(original.activeSelf());
        // The bare pointer stays good when the tree is handed to its parent, since only the
        // ownership moves.
        _pairs.push_back({&original, copy.get()});
        for (const auto& component : original.components()) CopyComponent(*component, *copy);
        for (const auto& child : original.children()) copy->Adopt(CopyTree(*child));
        return copy;
    }

    void RedirectReferences() const {
        for (const TypedPointer& component : _components) Redirect(component);
    }

private:
    struct Pair {
        const Object* original;
        Object* copy;
    };

    void CopyComponent(const Component& original, SceneObject& owner) {
        const TypedPointer from = TypedPointer::To(original);
        // The new object already has a transform, which takes over the fields; adding another
        // would give it two.
        Component& copy = &original == &original.transform()
                              ? owner.transform()
                              : owner.AddComponent(types::Create<Component>(*from.type));
        // The cast to void* yields the start of the whole object, whichever base the reference
        // names.
        const TypedPointer to{from.type, dynamic_cast<void*>(&copy)};
        for (const Field& field : from.type->fields) {
            // A field whose type cannot be assigned keeps the value it was created with.
            if (const auto assign = field.type().assign)
                assign(to[field].address, from[field].address);
        }
        _pairs.push_back({&original, &copy});
        _components.push_back(to);
    }

    void Redirect(TypedPointer value) const {
        const Type& type = *value.type;
        if (type.kind == TypeKind::Record && !type.isTuple) {
            for (const Field& field : type.fields) Redirect(value[field]);
        } else if (type.forEach) {
            type.forEach(value.address, [&](const void*, void* element) {
                Redirect({&type.element(), element});
            });
        } else if (type.kind == TypeKind::Reference) {
            const Object* target = type.target(value.address);
            // A null target matches no pair and stays null.
            for (const Pair& pair : _pairs) {
                if (pair.original == target) type.point(value.address, pair.copy);
            }
        }
    }

    std::vector<Pair> _pairs;
    std::vector<TypedPointer> _components;
};

}  // namespace

std::unique_ptr<SceneObject> CopyDetached(const SceneObject& original) {
    Copier copier;
    std::unique_ptr<SceneObject> copy = copier.CopyTree(original);
    // Must wait for the whole tree, since a component may refer to a child that is copied after
    // it.
    copier.RedirectReferences();
    return copy;
}

}  // namespace tamberlode
