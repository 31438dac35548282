/*
 * Turns a template's JSON into a detached tree of objects in two passes. The first creates the
 * objects and components and queues each component's data; the second fills the fields, when every
 * possible target of a reference exists. Errors in reading a header, creating a component or
 * filling its fields come out as a TemplateError that says where they arose. The tree is kept only
 * once both passes are through, so after an error the next call of root() starts again from the
 * data.
 */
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
        // The list grows while it is walked, which makes the walk breadth first. It goes by index
        // because push_back may move the elements.
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (SceneObject* found = candidates[i]->FindChild(path)) return found;
            for (const auto& child : candidates[i]->children()) candidates.push_back(child.get());
        }
        // A scope's own name counts only after everything below it: from an object "Door" with a
        // child "Door", the name means the child.
        if (scope->name == path) return scope;
    }
    return nullptr;
}

// Objects and components first, fields afterwards, since a field may point at any of them.
class Builder {
public:
    explicit Builder(Template& owner) : _assets(owner.assets) {}

    std::unique_ptr<SceneObject> BuildTree(const Json& data, const std::string& parentPath) {
        Header header;
        // Taken from the raw data, so that an error in the header itself can already name the
        // object. A name that is not text adds nothing to the path.
        const std::string path = parentPath + (data["name"].isText() ? data["name"].text() : "");
        At(path, {}, [&] { FromJson(PointerTo(header), data); });
        std::unique_ptr<SceneObject> object = SceneObject::CreateDetached(header.name);
        object->tag = header.tag;
        object->layer = header.layer;
        object->SetActive(header.active);
        object->transform().offset = header.position;
        object->transform().SetLocalEuler(header.rotation);
        object->transform().localScale = header.scale;

        if (!data["components"].isNull()) {
            for (const auto& entry : data["components"].map()) {
                At(path, entry.first, [&] {
                    auto& component = object->AddComponent(types::Create<Component>(entry.first));
                    // The queue points into the template's JSON, which must therefore stay
                    // unchanged until FillFields has run.
                    _unfilled.push_back({&component, &entry.second, path});
                });
            }
        }
        if (!data["children"].isNull()) {
            for (const Json& child : data["children"].list()) {
                object->Adopt(BuildTree(child, path + "/"));
            }
        }
        return object;
    }

    void FillFields() {
        for (const Unfilled& next : _unfilled) {
            // A component listed with null keeps its default fields.
            if (next.fields->isNull()) continue;
            // References are searched for from the object that holds the component, not from the
            // root of the template.
            const auto link = [&](TypedPointer reference, const Json& name) {
                Link(next.component->object(), reference, name.text());
            };
            const TypedPointer component = TypedPointer::To(*next.component);
            At(next.path, component.type->name, [&] {
                FromJson(component, *next.fields, {.refuseUnknownFields = true, .link = link});
            });
        }
    }

private:
    struct Unfilled {
        Component* component;
        const Json* fields;
        std::string path;
    };

    // Runs a step and adds the place to any Error it throws. BuildTree calls itself outside of
    // this, so an error in a child is not wrapped again by its parents.
    template <class Step>
    static void At(const std::string& path, const std::string& className, const Step& step) {
        try {
            step();
        } catch (const Error& error) {
            throw TemplateError(path, className, error.what());
        }
    }

    // Resolves one reference by offering candidates to type.point until one is accepted: the
    // asset, or else the object itself and then its components in order. With two fitting
    // components on an object, the first is taken. An asset found among the resources stays in the
    // template's assets, so later references share it.
    void Link(SceneObject& from, TypedPointer reference, const std::string& name) {
        const Type& type = *reference.type;
        if (type.kind == TypeKind::Asset) {
            std::shared_ptr<Resource>& asset = _assets[name];
            if (!asset) asset = resources::Find(name);
            if (asset && type.point(reference.address, asset.get())) return;
        } else if (SceneObject* object = FindNearest(from, name)) {
            if (type.point(reference.address, object)) return;
            for (const auto& component : object->components()) {
                if (type.point(reference.address, component.get())) return;
            }
        }
        throw ParseError(Format("there is no {0} at \"{1}\"", ClassName(*type.targetInfo), name));
    }

    decltype(Template::assets)& _assets;
    std::vector<Unfilled> _unfilled;
};

}  // namespace

TemplateError::TemplateError(const std::string& path, const std::string& component,
                             const std::string& why)
    : ParseError(path + ": " + (component.empty() ? "" : component + ": ") + why),
      objectPath(path),
      className(component),
      reason(why) {}

Template::Template(Json objectData) : data(std::move(objectData)) {}

SceneObject& Template::root() {
    if (!_root) {
        Builder builder(*this);
        std::unique_ptr<SceneObject> built = builder.BuildTree(data, {});
        builder.FillFields();
        _root = std::move(built);
    }
    return *_root;
}

}  // namespace tamberlode
