#include "engine/scene/template.h"

#include "engine/assets/resources.h"
#include "engine/core/json_mapping.h"
#include "engine/core/type_of.h"

namespace tamberlode {
namespace {

// An object's data, but for its components and children.
struct Header {
    std::string name;
    std::string tag;
    int layer = kDefaultLayer;
    bool active = true;
    Vector3 position;
    Vector3 rotation;
    Vector3 scale{1, 1, 1};

    DESCRIBE(Header, void, name, tag, layer, active, position, rotation, scale)
};

SceneObject* FindNearest(SceneObject& from, const std::string& path) {
    if (path == ".") return &from;
    for (SceneObject* scope = &from; scope; scope = scope->parent()) {
        // Level by level, so that a child wins over a grandchild.
        std::vector<SceneObject*> candidates{scope};
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (SceneObject* found = candidates[i]->FindChild(path)) return found;
            for (const auto& child : candidates[i]->children()) candidates.push_back(child.get());
        }
        if (scope->name == path) return scope;
    }
    return nullptr;
}

void Link(SceneObject& from, TypedPointer reference, const std::string& name) {
    const Type& type = *reference.type;
    if (type.kind == TypeKind::Asset) {
        const std::shared_ptr<Resource> asset = resources::Find(name);
        if (asset && type.point(reference.address, asset.get())) return;
    } else if (SceneObject* object = FindNearest(from, name)) {
        if (type.point(reference.address, object)) return;
        for (const auto& component : object->components()) {
            if (type.point(reference.address, component.get())) return;
        }
    }
    throw ParseError(Format("there is no {0} at \"{1}\"", ClassName(*type.targetInfo), name));
}

// Objects and components first, fields afterwards, since a field may point at any of them.
class Builder {
public:
    std::unique_ptr<SceneObject> BuildTree(const Json& data) {
        Header header;
        FromJson(PointerTo(header), data);
        std::unique_ptr<SceneObject> object = SceneObject::CreateDetached(header.name);
        object->tag = header.tag;
        object->layer = header.layer;
        object->SetActive(header.active);
        object->transform().offset = header.position;
        object->transform().SetLocalEuler(header.rotation);
        object->transform().localScale = header.scale;

        if (!data["components"].isNull()) {
            for (const auto& [className, fields] : data["components"].map()) {
                _unfilled.push_back({&AddComponent(*object, className), &fields});
            }
        }
        if (!data["children"].isNull()) {
            for (const Json& child : data["children"].list()) object->Adopt(BuildTree(child));
        }
        return object;
    }

    void FillFields() const {
        for (const auto& [component, fields] : _unfilled) {
            if (!fields->isNull()) Fill(*component, *fields);
        }
    }

private:
    static Component& AddComponent(SceneObject& object, const std::string& className) {
        try {
            return object.AddComponent(types::Create<Component>(className));
        } catch (const Error& error) {
            throw ParseError(Format("{0}: {1}", object.name, error.what()));
        }
    }

    static void Fill(Component& component, const Json& fields) {
        const auto link = [&](TypedPointer reference, const Json& name) {
            Link(component.object(), reference, name.text());
        };
        try {
            FromJson(TypedPointer::To(component), fields,
                     {.refuseUnknownFields = true, .link = link});
        } catch (const ParseError& error) {
            throw ParseError(
                Format("{0}: {1}: {2}", component.name(), component.className(), error.what()));
        }
    }

    std::vector<std::pair<Component*, const Json*>> _unfilled;
};

}  // namespace

Template::Template(Json objectData) : data(std::move(objectData)) {}

SceneObject& Template::root() {
    if (!_root) {
        Builder builder;
        std::unique_ptr<SceneObject> built = builder.BuildTree(data);
        builder.FillFields();
        _root = std::move(built);
    }
    return *_root;
}

}  // namespace tamberlode
