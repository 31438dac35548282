/*
 * Walks a value by its Type and either builds a Json from it or fills it from one. Writing goes
 * through Write, which chooses by kind and is called again for fields, keys and elements with a
 * growing depth. Reading goes through FromJson in the same way, straight into the target, so an
 * error midway leaves what was read before it in place. CallMethod uses the reading half to make a
 * method's single argument.
 */
#include "engine/core/json_mapping.h"

namespace tamberlode {
namespace {

Json WriteEnum(TypedPointer value, const JsonWriting& style) {
    const Json number = value.type->read(value.address);
    for (const Enumerator& enumerator : value.type->enumerators) {
        if (style.enumsAsNames && enumerator.value == number.integer()) {
            return std::string(enumerator.name);
        }
    }
    // Reached when numbers are wanted, and also for a value that matches no enumerator, which thus
    // stays a number instead of failing.
    return number;
}

Json Write(TypedPointer value, const JsonWriting& style, int depth);

Json WriteRecord(TypedPointer record, const JsonWriting& style, int depth) {
    const bool asList = record.type->isTuple && style.tuplesAsLists;
    Json json = asList ? Json(Json::List()) : Json(Json::Map());
    for (const Field& field : record.type->fields) {
        const TypeKind kind = field.type().kind;
        // Left out altogether, whereas Write gives null for other types that have no read
        // function.
        if (kind == TypeKind::Callback || kind == TypeKind::Opaque) continue;
        (asList ? json.list().emplace_back() : json.map()[std::string(field.name)]) =
            Write(record[field], style, depth + 1);
    }
    return json;
}

// The start value is also the answer when forEach finds nothing: an empty list, an empty map, or
// null for an optional. An optional's element replaces that null without a level of its own in the
// JSON.
Json WriteContainer(TypedPointer container, const JsonWriting& style, int depth) {
    const Type& type = *container.type;
    Json json;
    if (type.kind == TypeKind::List) json = Json::List();
    if (type.kind == TypeKind::Map) json = Json::Map();
    type.forEach(container.address, [&](const void* key, void* element) {
        Json written = Write({&type.element(), element}, style, depth + 1);
        if (type.kind == TypeKind::List) {
            json.list().push_back(std::move(written));
        } else if (type.kind == TypeKind::Map) {
            // JSON names are texts, so a key of 7 becomes "7" through Dump. A text key is taken as
            // it is, since Dump would add quotes. Keys that give the same name overwrite each
            // other.
            const Json name = Write({&type.key(), const_cast<void*>(key)}, style, depth + 1);
            json.map()[name.isText() ? name.text() : name.Dump()] = std::move(written);
        } else {
            json = std::move(written);
        }
    });
    return json;
}

Json Write(TypedPointer value, const JsonWriting& style, int depth) {
    // Stops endless recursion through containers. The bound is twice the reader's nesting limit
    // because an optional takes a step in depth but adds no level to the JSON.
    if (depth > 2 * Json::kMaxDepth) throw RangeError(value.type->name + " contains itself");
    switch (value.type->kind) {
        case TypeKind::Enum: return WriteEnum(value, style);
        case TypeKind::Record: return WriteRecord(value, style, depth);
        case TypeKind::List:
        case TypeKind::Map:
        case TypeKind::Optional: return WriteContainer(value, style, depth);
        case TypeKind::Reference:
        case TypeKind::Asset: {
            const Object* target = value.type->target(value.address);
            return target && style.link ? style.link(*target) : Json();
        }
        default: return value.type->read ? value.type->read(value.address) : Json();
    }
}

void ReadEnum(TypedPointer value, const Json& json) {
    // A text that parses as a number, such as "3", goes to write like a number does. Map keys need
    // this, as they arrive as texts even when WriteContainer made them from numbers.
    if (!json.isText() || TryParseLong(json.text())) return value.type->write(value.address, json);
    for (const Enumerator& enumerator : value.type->enumerators) {
        if (enumerator.name == json.text())
            return value.type->write(value.address, enumerator.value);
    }
    throw ParseError(Format("{0} has no value \"{1}\"", value.type->name, json.text()));
}

// Each level of records puts its field name in front, so a list given for a plain record can end
// as "window: size: expected a map, found a list". Errors of other classes pass through unchanged.
void ReadField(TypedPointer record, const Field& field, const Json& json,
               const JsonReading& style) {
    try {
        FromJson(record[field], json, style);
    } catch (const ParseError& error) {
        throw ParseError(Format("{0}: {1}", field.name, error.what()));
    }
}

void ReadRecord(TypedPointer record, const Json& json, const JsonReading& style) {
    const Type& type = *record.type;
    if (json.isText() && type.fromText) return type.fromText(record.address, json.text());
    if (json.isList() && type.isTuple) {
        // Checked before any field is written. A shorter list is accepted and leaves the remaining
        // fields as they were.
        if (json.list().size() > type.fields.size()) {
            throw ParseError(Format("a {0} has only {1} parts", type.name, type.fields.size()));
        }
        for (std::size_t i = 0; i < json.list().size(); ++i) {
            ReadField(record, type.fields[i], json.list()[i], style);
        }
        return;
    }
    for (const auto& [name, member] : json.map()) {
        if (const Field* field = type.FindField(name)) {
            ReadField(record, *field, member, style);
        } else if (style.refuseUnknownFields) {
            throw ParseError(Format("{0} has no field \"{1}\"", type.name, name));
        }
    }
}

void ReadContainer(TypedPointer container, const Json& json, const JsonReading& style) {
    const Type& type = *container.type;
    const auto add = [&](const void* key, const Json& element) {
        FromJson({&type.element(), type.add(container.address, key)}, element, style);
    };
    // Cleared before the JSON is looked at, so null simply leaves it empty, and a wrong shape
    // found later does not bring the old elements back.
    type.clear(container.address);
    if (json.isNull()) return;
    if (type.kind == TypeKind::Optional) return add(nullptr, json);
    if (type.kind == TypeKind::List) {
        for (const Json& element : json.list()) add(nullptr, element);
        return;
    }
    // One key object serves all the members: each name is read into it as a text, overwriting the
    // one before, so its address means a given key only until the next turn.
    const std::shared_ptr<void> key = type.key().create();
    for (const auto& [name, element] : json.map()) {
        FromJson({&type.key(), key.get()}, name, style);
        add(key.get(), element);
    }
}

}  // namespace

Json ToJson(TypedPointer value, const JsonWriting& style) {
    return Write(value, style, 0);
}

void FromJson(TypedPointer value, const Json& json, const JsonReading& style) {
    switch (value.type->kind) {
        case TypeKind::Enum: return ReadEnum(value, json);
        case TypeKind::Record: return ReadRecord(value, json, style);
        case TypeKind::List:
        case TypeKind::Map:
        case TypeKind::Optional: return ReadContainer(value, json, style);
        case TypeKind::Reference:
        case TypeKind::Asset:
            // Null needs no link function, since there is no name to resolve.
            if (json.isNull()) {
                value.type->point(value.address, nullptr);
            } else if (style.link) {
                style.link(value, json);
            }
            return;
        default:
            if (!value.type->write) throw ParseError("data cannot set a " + value.type->name);
            return value.type->write(value.address, json);
    }
}

Value CallMethod(Object& object, std::string_view methodName, const Json& argument) {
    const TypedPointer target = TypedPointer::To(object);
    const Method* method = target.type->FindMethod(methodName);
    if (!method) {
        throw MissingKeyError(Format("{0} has no method \"{1}\"", target.type->name, methodName));
    }
    // Stays empty unless the method has exactly one parameter; otherwise the JSON argument is not
    // looked at. The value is newly created, so fields that the argument does not name keep what
    // create gave them.
    Args arguments;
    if (method->parameters.size() == 1) {
        const Type& parameter = method->parameters[0]();
        if (!parameter.create) throw CastError("Data cannot give a " + parameter.name);
        const std::shared_ptr<void> value = parameter.create();
        FromJson({&parameter, value.get()}, argument);
        arguments.push_back(parameter.box(value.get()));
    }
    return target.Call(*method, arguments);
}

}  // namespace tamberlode
