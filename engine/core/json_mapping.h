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

// What a JSON object becomes when it is read into a Value. A JSON array becomes Args.
using ValueMap = OrderedMap<std::string, Value>;

struct JsonWriting {
    bool enumsAsNames = false;
    bool tuplesAsLists = false;
    // What stands for the target of a reference or an asset. Without it they are null.
    std::function<Json(const Object& target)> link;
    bool skipPrivateFields = false;
    bool skipNoneFields = false;
    // When not empty, the name of a first member that tells the class of a record with a base.
    std::string_view typeMember;
    // Told of each type that has no JSON form. Such a value is null, and such a field is left out.
    std::function<void(const std::string& typeName)> unsupported;
    // Whether the readable properties (type_facts.h) follow the fields.
    bool withProperties = false;
    // Members that carry an attribute of this class are left out.
    const std::type_info* skipMarked = nullptr;
};

struct JsonReading {
    bool refuseUnknownFields = false;
    // Points a reference or an asset at what `name` stands for. Without it they are left alone.
    std::function<void(TypedPointer reference, const Json& name)> link;
    bool skipPrivateFields = false;
    // When not empty, the member by which a record may name its class: the one asked for, or a
    // registered one below it, which is then created where a std::shared_ptr or a Value holds it.
    std::string_view typeMember;
    // May make a record in its own way, or answer none. `parent` is the record around it, or null.
    std::function<Value(const Type& type, const Json& members, const Json& parent)> create;
    // As in JsonWriting.
    bool withProperties = false;
    const std::type_info* skipMarked = nullptr;
};

Json ToJson(TypedPointer value, const JsonWriting& style = {});

// Fields that the JSON does not name keep their values. Enumerations may be names or numbers, and
// tuples may be lists. Null empties an optional, a list, a map or a text. A value of the wrong
// shape is a ParseError that names the field.
void FromJson(TypedPointer value, const Json& json, const JsonReading& style = {});

// A new value of a type. An Object, which cannot be copied, comes as a std::shared_ptr<Object>.
Value ValueFromJson(const Type& type, const Json& json, const JsonReading& style = {});

// Calls a described method that takes nothing, or one argument that can be read from `argument`.
Value CallMethod(Object& object, std::string_view method, const Json& argument = {});

}  // namespace tamberlode
