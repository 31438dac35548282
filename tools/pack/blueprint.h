// An object of a scene or a template, with its parts and parameters worked in (assets/README.md).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/pack/sources.h"
#include "tools/pack/yaml_node.h"

namespace tamberlode::pack {

struct Blueprint {
    std::string name;
    Node properties;  // tag, layer, position and so on
    Node components;
    std::vector<Blueprint> children;

    // A descendant by a path such as "Panel/Title", or null.
    Blueprint* FindChild(std::string_view path);

    // As a Template holds it.
    Json ToJson() const;
};

class Composer {
public:
    // Reads the parts and templates that may be used, and the shared values.
    explicit Composer(const Sources& sources);

    Blueprint Compose(const std::string& file, const std::string& name);

private:
    Blueprint Expand(const Node& file, const Node& arguments, const Place& user);
    Blueprint ExpandPart(const Node& use, const Node* with);
    Blueprint Build(const Node& object);
    void Apply(Blueprint& blueprint, const Node& setting);

    Node _values;
    std::map<std::string, Node> _usable;
    std::vector<std::string> _inUse;
};

}  // namespace tamberlode::pack
