// Maps described types to JSON and back. A record is a map of its fields in the order in which
// they are described, and none is null.
//
//     const std::string text = ToJson(PointerTo(record)).Dump();
//     FromJson(PointerTo(record), Json::Parse(text));
#pragma once

#include <functional>

#include "engine/core/json.h"
#include "engine/core/type.h"

namespace tamberlode {

struct JsonWriting {
    bool enumsAsNames = false;
    bool tuplesAsLists = false;
    // What stands for the target of a reference or an asset. Without it they are null.
    std::function<Json(const Object& target)> link;
};

struct JsonReading {
    bool refuseUnknownFields = false;
    // Points a reference or an asset at what `name` stands for. Without it they are left alone.
    std::function<void(TypedPointer reference, const Json& name)> link;
};

Json ToJson(TypedPointer value, const JsonWriting& style = {});

// Fields that the JSON does not name keep their values. Enumerations may be names or numbers, and
// tuples may be lists. Null empties an optional, a list, a map or a text. A value of the wrong
// shape is a ParseError that names the field.
void FromJson(TypedPointer value, const Json& json, const JsonReading& style = {});

// Calls a described method that takes nothing, or one argument that can be read from `argument`.
Value CallMethod(Object& object, std::string_view method, const Json& argument = {});

}  // namespace tamberlode
