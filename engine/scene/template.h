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
// its parent, and so on outward. An asset is named by its path among the resources.
#pragma once

#include <memory>

#include "engine/core/json.h"
#include "engine/core/resource.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {

class Template final : public Resource {
public:
    Template() = default;
    explicit Template(Json objectData);

    Json data;

    // Built on first use. Bad data is a ParseError naming the object and the field.
    SceneObject& root();

private:
    std::unique_ptr<SceneObject> _root;

    DESCRIBE(Template, Resource, data)
};

}  // namespace tamberlode
