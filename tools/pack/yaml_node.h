// A YAML tree in which every key and value remembers where it was written, even after it has been
// handed on to another file as a parameter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "tools/pack/refusal.h"

namespace tamberlode::pack {

struct Node {
    enum class Kind { None, Plain, Quoted, List, Map };

    static Node Read(const std::string& file);

    Kind kind = Kind::None;
    Place place;
    std::string text;
    std::vector<Node> items;

    // For a member of a map.
    std::string key;
    Place keyPlace;

    bool isScalar() const { return kind == Kind::Plain || kind == Kind::Quoted; }

    // Each refuses a node of another kind. None counts as an empty map.
    const std::string& scalar() const;
    const std::vector<Node>& members() const;

    // Null when absent.
    const Node* Find(std::string_view memberKey) const;

    // Lays a member over the one of the same key: maps key by key, anything else whole.
    void Merge(const Node& member);

    Json ToJson() const;
};

}  // namespace tamberlode::pack
