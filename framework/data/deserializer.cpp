#include "framework/data/deserializer.h"

#include "framework/data/editor_tool.h"
#include "framework/data/serializer.h"

namespace tamberlode {

Value Deserializer::Deserialize(const Type& type, std::string_view json) const {
    const Json tree = Parse(json);
    return tree.isNull() ? Value() : ValueFromJson(type, tree, style());
}

Value Deserializer::Deserialize(std::string_view typeName, std::string_view json) const {
    if (const Type* type = GetTypeByString(typeName)) return Deserialize(*type, json);
    throw MissingKeyError(Format("No type is named \"{0}\"", typeName));
}

void Deserializer::RegisterCreator(std::shared_ptr<CustomCreator> creator) {
    if (!creator) throw NoneError("There is no creator to register");
    _creators[&creator->TypeToCreate()] = creator;
}

const Type* Deserializer::GetTypeByString(std::string_view typeName) {
    return EditorTool::GetType(typeName);
}

// The writer's word for none becomes JSON's, wherever it stands outside a string.
Json Deserializer::Parse(std::string_view json) {
    std::string plain;
    bool inString = false;
    while (!json.empty()) {
        if (!inString && json.starts_with(Serializer::kNone)) {
            plain += "null";
            json.remove_prefix(Serializer::kNone.size());
            continue;
        }
        const std::string_view piece = json.substr(0, json.front() == '\\' ? 2 : 1);
        if (piece == "\"") inString = !inString;
        plain += piece;
        json.remove_prefix(piece.size());
    }
    return Json::Parse(plain);
}

JsonReading Deserializer::style() const {
    const auto create = [creators = _creators](const Type& type, const Json& members,
                                               const Json& parent) {
        const auto found = creators.find(&type);
        return found == creators.end() ? Value() : found->second->Create(members, parent);
    };
    return {.skipPrivateFields = !_includePrivateFields,
            .typeMember = Serializer::kTypeMember,
            .create = create};
}

}  // namespace tamberlode
