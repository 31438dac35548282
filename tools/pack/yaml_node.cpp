/*
 * Converts a yaml-cpp tree into Nodes that carry their own places, and looks up, merges and turns
 * these into JSON. A map's members are a list of nodes that each hold their key, so a look-up is a
 * linear search. Types are settled only in ToJson; until then each scalar is the text that was
 * parsed.
 */
#include "tools/pack/yaml_node.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "engine/core/files.h"

namespace tamberlode::pack {
namespace {

// Aliases can make a short file endless.
constexpr int kMaxDepth = 64;
// The depth limit alone is not enough: six levels of lists, each with ten aliases to the next, are
// shallow but give a million leaves.
constexpr int kMaxNodes = 100'000;

class Converter {
public:
    explicit Converter(const std::string& file) : _file(file) {}

    Node Convert(const YAML::Node& from, int depth) {
        Node node{.place = PlaceOf(from)};
        if (depth > kMaxDepth || ++_count > kMaxNodes) {
            throw Refusal(node.place, "this is nested too deeply");
        }
        if (from.IsScalar()) {
            // yaml-cpp tags a plain scalar "?". Quoted ones, and those with a tag of their own,
            // count as Quoted and stay texts. A null fits no branch and stays None.
            node.kind = from.Tag() == "?" ? Node::Kind::Plain : Node::Kind::Quoted;
            node.text = from.Scalar();
        } else if (from.IsSequence()) {
            node.kind = Node::Kind::List;
            for (const auto& item : from) node.items.push_back(Convert(item, depth + 1));
        } else if (from.IsMap()) {
            node.kind = Node::Kind::Map;
            for (const auto& pair : from) AddMember(node, pair.first, pair.second, depth + 1);
        }
        return node;
    }

private:
    // yaml-cpp counts lines from 0, a Place from 1.
    Place PlaceOf(const YAML::Node& node) const { return {_file, node.Mark().line + 1}; }

    void AddMember(Node& map, const YAML::Node& key, const YAML::Node& value, int depth) {
        Node member = Convert(value, depth);
        // scalar() refuses a key that is a list, a map or null.
        member.key = Convert(key, depth).scalar();
        member.keyPlace = PlaceOf(key);
        // A value that is left out has the place of whatever follows it.
        if (member.kind == Node::Kind::None) member.place = member.keyPlace;
        if (map.Find(member.key)) {
            throw Refusal(member.keyPlace, Format("\"{0}\" is there twice", member.key));
        }
        map.items.push_back(std::move(member));
    }

    const std::string& _file;
    int _count = 0;
};

// Only what reads back as it was written takes a type, so that the text 007 keeps its zeros. The
// rest loses nothing, since a field that wants a number reads one from a text.
Json Typed(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    // "12" reads as 12 and prints as "12", so it becomes a number; "007" prints as "7" and stays a
    // text.
    if (const auto whole = TryParseLong(text)) return ToText(*whole) == text ? Json(*whole) : text;
    const auto real = TryParseDouble(text);
    // "1.5" and "1.50" are the same number and print alike, so at most one of them becomes a
    // number.
    return real && Json(*real).Dump() == text ? Json(*real) : text;
}

}  // namespace

Node Node::Read(const std::string& file) {
    try {
        return Converter(file).Convert(YAML::Load(files::Read(file)), 0);
    } catch (const YAML::Exception& error) {
        // An error without a position has line -1, which gives 0, the file as a whole.
        throw Refusal({file, error.mark.line + 1}, "bad YAML: " + error.msg);
    }
}

const std::string& Node::scalar() const {
    if (!isScalar()) throw Refusal(place, "expected a text");
    return text;
}

const std::vector<Node>& Node::members() const {
    if (kind != Kind::Map && kind != Kind::None) throw Refusal(place, "expected a map");
    return items;
}

// The result points into items, so it may dangle once a member is added.
const Node* Node::Find(std::string_view memberKey) const {
    const auto found = std::ranges::find(items, memberKey, &Node::key);
    return found == items.end() ? nullptr : &*found;
}

// Laying a: {y: 3} over a: {x: 1, y: 2} gives a: {x: 1, y: 3}. The key's place moves to the later
// file, while x keeps its own. A None node becomes a map by this.
void Node::Merge(const Node& member) {
    kind = Kind::Map;
    const auto old = std::ranges::find(items, member.key, &Node::key);
    if (old == items.end()) {
        items.push_back(member);
    } else if (old->kind == Kind::Map && member.kind == Kind::Map) {
        old->keyPlace = member.keyPlace;
        for (const Node& inner : member.items) old->Merge(inner);
    } else {
        *old = member;
    }
}

Json Node::ToJson() const {
    if (kind == Kind::None) return {};
    // A plain 12 may become a number, but a quoted "12" remains a text.
    if (isScalar()) return kind == Kind::Plain ? Typed(text) : text;
    Json json = kind == Kind::List ? Json(Json::List()) : Json(Json::Map());
    for (const Node& item : items) {
        (kind == Kind::List ? json.list().emplace_back() : json.map()[item.key]) = item.ToJson();
    }
    return json;
}

}  // namespace tamberlode::pack
