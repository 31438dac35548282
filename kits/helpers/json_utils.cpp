/*
 * Carries values to JSON text and back through the engine's mapping. Both directions take their
 * member rules from one template, so a member skipped in writing is skipped in reading too. Empty
 * text becomes a null tree, which the readers take as no value, and a null tree is in turn written
 * as empty text.
 */
#include "kits/helpers/json_utils.h"

#include "engine/core/json_mapping.h"

namespace tamberlode::Vaskel::Framework::Utils {
namespace {

// Writing and reading go by the same members.
template <class Style>
Style MemberFilter() {
    Style style;
    style.skipPrivateFields = true;
    style.withProperties = true;
    style.skipMarked = &typeid(NotJsonSerializedAttribute);
    return style;
}

Json Parse(std::string_view json) {
    return json.empty() ? Json() : Json::Parse(json);
}

}  // namespace

std::string JsonUtils::Write(TypedPointer data) {
    auto style = MemberFilter<JsonWriting>();
    style.enumsAsNames = true;
    style.unsupported = [](const std::string& name) {
        throw CastError("Cannot write a " + name + " as JSON");
    };
    const Json tree = tamberlode::ToJson(data.AsReal(), style);
    return tree.isNull() ? "" : tree.Dump();
}

void JsonUtils::Read(TypedPointer data, std::string_view json) {
    const Json tree = Parse(json);
    // A null tree leaves the target as the caller made it, so the template FromJson returns its
    // T{} for empty text and for a bare null alike.
    if (!tree.isNull()) tamberlode::FromJson(data, tree, MemberFilter<JsonReading>());
}

Value JsonUtils::FromJson(const Type& type, std::string_view json) {
    const Json tree = Parse(json);
    return tree.isNull() ? Value() : ValueFromJson(type, tree, MemberFilter<JsonReading>());
}

bool JsonUtils::IsSupportBaseValueParseJson(const Type& type) {
    return type.kind == TypeKind::Bool || type.kind == TypeKind::Integer ||
           type.kind == TypeKind::Real || type.kind == TypeKind::Text ||
           type.kind == TypeKind::Enum;
}

}  // namespace tamberlode::Vaskel::Framework::Utils
