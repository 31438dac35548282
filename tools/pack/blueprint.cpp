/*
 * Turns YAML files into trees of objects. Expand() checks the arguments against a file's
 * parameters, puts values in place of each "$name" and passes the result to Build(), which lays an
 * object's own settings over the part that it uses. Build() reaches Expand() again through
 * ExpandPart(), and Apply() calls Build() for children, so the recursion follows the nesting of
 * the files. The constructor must have read the shared values and the usable parts before, and a
 * stack of the parts being expanded stops circular use.
 */
#include "tools/pack/blueprint.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/files.h"

namespace tamberlode::pack {
namespace {

// The lower-case keys that Apply() stores as plain properties of the object.
constexpr std::string_view kProperties[] = {"tag",      "layer",    "active",
                                            "position", "rotation", "scale"};

// Unsigned, because isalnum() is undefined for negative values, which bytes beyond ASCII would
// have as plain char.
bool IsNameCharacter(unsigned char character) {
    return std::isalnum(character) || character == '_';
}

// `values` is in the order of definition, so the last of a name counts.
const Node& ValueOf(const std::string& name, const std::vector<const Node*>& values,
                    const Place& place) {
    for (auto scope = values.rbegin(); scope != values.rend(); ++scope) {
        if (const Node* value = (*scope)->Find(name)) return *value;
    }
    throw Refusal(place, Format("there is no parameter or value \"${0}\"", name));
}

// Items come first and the node's own text after them, so whatever a value brings in is not
// searched for "$" again. With n = 3, "Door $n" becomes "Door 3", and "$$5" becomes "$5".
void Substitute(Node& node, const std::vector<const Node*>& values) {
    for (Node& item : node.items) Substitute(item, values);
    if (node.text.find('$') == std::string::npos) return;

    const std::string pattern = std::exchange(node.text, {});
    // Kept apart because node.place changes below, while a complaint about an unknown name must
    // point to where the "$" stands.
    const Place place = node.place;
    for (auto next = pattern.begin(); next != pattern.end();) {
        // The increment steps over the "$" in both cases: to the second one of a pair, which is
        // then copied, or to the first letter of a name.
        if (*next != '$' || (++next != pattern.end() && *next == '$')) {
            node.text += *next++;
            continue;
        }
        const std::string name(next, std::find_if_not(next, pattern.end(), IsNameCharacter));
        next += name.size();
        const Node& value = ValueOf(name, values, place);
        // From here on, complaints about this node point to where its value was written.
        node.place = value.place;
        // A text that is nothing but "$name" takes over the whole value, so a list or a map can be
        // passed. Within a longer text only a scalar fits.
        if (pattern == "$" + name) {
            node.kind = value.kind;
            node.text = value.text;
            node.items = value.items;
        } else {
            node.text += value.scalar();
        }
    }
}

// Level by level, so that a child wins over a grandchild.
Blueprint& FindDescendant(Blueprint& root, const Node& change) {
    // The list grows while it is walked, so it is walked by index. The pointers stay good because
    // the tree does not change during the search.
    std::vector<Blueprint*> candidates{&root};
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // The key may be a path: "Panel/Title" is tried below each candidate in turn, so it need
        // not start at the root.
        if (Blueprint* found = candidates[i]->FindChild(change.key)) return *found;
        for (Blueprint& child : candidates[i]->children) candidates.push_back(&child);
    }
    throw Refusal(change.keyPlace, Format("there is no object \"{0}\" to change", change.key));
}

}  // namespace

Blueprint* Blueprint::FindChild(std::string_view path) {
    const std::size_t slash = path.find('/');
    // Without a slash, substr(0, npos) is the whole path, and this child is the answer. Otherwise
    // only the first child of that name is followed.
    const auto child = std::ranges::find(children, path.substr(0, slash), &Blueprint::name);
    if (child == children.end()) return nullptr;
    return slash == std::string_view::npos ? &*child : child->FindChild(path.substr(slash + 1));
}

Json Blueprint::ToJson() const {
    Json::Map object{{"name", name}};
    for (const Node& property : properties.items) object[property.key] = property.ToJson();
    if (!components.items.empty()) object["components"] = components.ToJson();
    Json::List list;
    for (const Blueprint& child : children) list.push_back(child.ToJson());
    if (!list.empty()) object["children"] = std::move(list);
    return object;
}

// Values of all layers go into one map, in the order of the layers. Parts and templates share one
// set of names, because "use" does not say which of the two it means.
Composer::Composer(const Sources& sources) {
    for (const Sources::Layer& layer : sources.layers) {
        const std::string file = layer.folder + "/values.yaml";
        const Node values = files::Exists(file) ? Node::Read(file) : Node();
        for (const Node& value : values.members()) _values.Merge(value);
    }
    for (const char* kind : {"parts", "templates"}) {
        for (const Source& file : sources.Files(kind, ".yaml")) {
            if (!_usable.emplace(file.name, Node::Read(file.path)).second) {
                throw Refusal({file.path}, "has the same name as a part");
            }
        }
    }
}

Blueprint Composer::Compose(const std::string& file, const std::string& name) {
    // Nothing can hand arguments to a top-level file, so each of its parameters needs a default.
    // Its root has no key to be named by, hence the name is set afterwards.
    Blueprint blueprint = Expand(Node::Read(file), {}, {file});
    blueprint.name = name;
    return blueprint;
}

Blueprint Composer::Expand(const Node& file, const Node& arguments, const Place& user) {
    Node parameters = file.Find("params") ? *file.Find("params") : Node();
    // A default may refer to the shared values, but not to another parameter.
    Substitute(parameters, {&_values});
    // Refused so that a misspelt argument does not silently leave the default in force.
    for (const Node& argument : arguments.members()) {
        if (!parameters.Find(argument.key)) {
            throw Refusal(argument.keyPlace, Format("there is no parameter \"{0}\"", argument.key));
        }
    }
    for (const Node& parameter : parameters.members()) {
        // A parameter without a value has no default and is therefore required.
        if (parameter.kind == Node::Kind::None && !arguments.Find(parameter.key)) {
            throw Refusal(user, Format("the parameter \"{0}\" must be given", parameter.key));
        }
    }
    Node object = file;
    // Apply() knows no key "params" and would refuse it.
    std::erase_if(object.items, [](const Node& member) { return member.key == "params"; });
    // The order decides who wins: an argument over the parameter's default, and that over a shared
    // value.
    Substitute(object, {&_values, &parameters, &arguments});
    return Build(object);
}

Blueprint Composer::ExpandPart(const Node& use, const Node* with) {
    const auto part = _usable.find(use.scalar());
    if (part == _usable.end()) {
        throw Refusal(use.place, Format("there is no part or template \"{0}\"", use.text));
    }
    // If A uses B and B uses A, the stack holds A and B when A comes up again; without this check
    // the expansion would not end. Using a part twice side by side is fine, as it has left the
    // stack by then.
    if (std::ranges::count(_inUse, use.text) > 0) {
        throw Refusal(use.place, Format("\"{0}\" uses itself", use.text));
    }
    _inUse.push_back(use.text);
    // The arguments were already filled in with the user's own values, so a "$name" in them means
    // the name as the user knows it, not as the part does.
    Blueprint blueprint = Expand(part->second, with ? *with : Node(), use.place);
    _inUse.pop_back();
    return blueprint;
}

// The part comes first and the settings after it, so that they can alter what it brought. The
// object's key replaces the name of the part's root.
Blueprint Composer::Build(const Node& object) {
    const Node* use = object.Find("use");
    Blueprint blueprint = use ? ExpandPart(*use, object.Find("with")) : Blueprint();
    blueprint.name = object.key;
    for (const Node& setting : object.members()) {
        // Both keys have done their work above. A "with" that has no "use" beside it does reach
        // Apply(), which refuses it.
        if (!use || (setting.key != "use" && setting.key != "with")) Apply(blueprint, setting);
    }
    return blueprint;
}

void Composer::Apply(Blueprint& blueprint, const Node& setting) {
    const std::string& key = setting.key;
    if (key == "children") {
        for (const Node& child : setting.members()) {
            // FindChild() splits at slashes, so a child with one in its name could not be found
            // again.
            if (child.key.empty() || child.key.find('/') != std::string::npos) {
                throw Refusal(child.keyPlace, Format("\"{0}\" cannot name an object", child.key));
            }
            if (blueprint.FindChild(child.key)) {
                throw Refusal(child.keyPlace, Format("the part has a child \"{0}\" already; "
                                                     "\"change\" alters it",
                                                     child.key));
            }
            blueprint.children.push_back(Build(child));
        }
    } else if (key == "change") {
        for (const Node& change : setting.members()) {
            Blueprint& descendant = FindDescendant(blueprint, change);
            // The inner settings follow the same rules as an object's own, so a change can add
            // children or hold further changes.
            for (const Node& inner : change.members()) Apply(descendant, inner);
        }
    } else if (std::ranges::count(kProperties, key) > 0) {
        blueprint.properties.Merge(setting);
    } else if (std::isupper(static_cast<unsigned char>(key[0])) && key != "Transform") {
        Node component = setting;
        // A component given by name alone, such as "Button:", becomes an empty map and not a
        // missing value.
        if (component.members().empty()) component.kind = Node::Kind::Map;
        blueprint.components.Merge(component);
    } else {
        throw Refusal(setting.keyPlace, Format("an object has no key \"{0}\" here", key));
    }
}

}  // namespace tamberlode::pack
