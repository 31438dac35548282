#include "framework/data/json_tool.h"

namespace tamberlode {

std::string JsonTool::Write(TypedPointer value) {
    if (value.type->kind == TypeKind::Any) {
        const TypedPointer held = TypedPointer::Inside(*static_cast<Value*>(value.address));
        if (held.type) value = held;
    }
    if (value.type == &TypeOf<Args>()) return List2Json(*static_cast<Args*>(value.address));
    if (value.type == &TypeOf<ValueMap>()) {
        return Dictionary2Json(*static_cast<ValueMap*>(value.address));
    }
    const auto refuse = [](const std::string& typeName) {
        throw CastError("A " + typeName + " has no JSON form");
    };
    const Json json = ToJson(value, {.skipPrivateFields = true, .unsupported = refuse});
    return json.isNull() ? "" : json.Dump();
}

void JsonTool::Read(TypedPointer value, std::string_view json) {
    FromJson(value, Parse(json), {.skipPrivateFields = true});
}

}  // namespace tamberlode
