// A template is a tree of objects kept outside the scene, to be copied into it. A packed scene is a
// template too, whose root's children become the roots of the scene.
//
// Its data is one object:
//
//     {"name": "Door", "tag": "Prop", "layer": 9, "active": true,
//      "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//      "components": {"Door": {"swingTime": 2, "handle": "Frame/Knob"}},
//      "children": [...]}
//
// A reference is the name of an object, or a path that starts with one, and "." is the object
// itself. The nearest object of that name is meant: first below the referring object, then below
// its parent, and so on outward. An asset is named by its path.
#pragma once

#include <memory>

#include "engine/core/json.h"
#include "engine/core/resource.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {

// Bad data, and where in the tree it is.
struct TemplateError : ParseError {
    TemplateError(const std::string& path, const std::string& component, const std::string& why);

    std::string objectPath;  // from the root, whose name comes first
    std::string className;   // empty when the fault is in the object's own data
    std::string reason;
};

class Template final : public Resource {
public:
    Template() = default;
    explicit Template(Json objectData);

    Json data;
    // The assets that the data names, by path. Those that are not here when the tree is built are
    // looked up among the resources and added; so a packed template brings all that it needs.
    OrderedMap<std::string, std::shared_ptr<Resource>> assets;

    // Built on first use. Bad data is a TemplateError.
    SceneObject& root();

private:
    std::unique_ptr<SceneObject> _root;

    DESCRIBE(Template, Resource, data, assets)
};

}  // namespace tamberlode
