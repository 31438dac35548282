// The writing half of json_mapping.h.
#include "engine/core/json_mapping.h"
#include "engine/core/type_facts.h"

namespace tamberlode {
namespace {

// A number that matches no enumerator, such as two flags combined, stays a number even under
// enumsAsNames. Where two enumerators share a value, the first in the list gives the name.
Json WriteEnum(TypedPointer value, const JsonWriting& style) {
    const Json number = value.type->read(value.address);
    for (const Enumerator& enumerator : value.type->enumerators) {
        if (style.enumsAsNames && enumerator.value == number.integer()) {
            return std::string(enumerator.name);
        }
    }
    return number;
}

Json Write(TypedPointer value, const JsonWriting& style, int depth);

Json WriteRecord(TypedPointer record, const JsonWriting& style, int depth) {
    const bool asList = record.type->isTuple && style.tuplesAsLists;
    Json json = asList ? Json(Json::List()) : Json(Json::Map());
    // The type's name is written only for a record whose type has a base, and it goes in ahead of
    // the fields. A list has no place for it.
    if (!asList && !style.typeMember.empty() && record.type->base) {
        json.map()[std::string(style.typeMember)] = record.type->name;
    }
    const auto isSkipped = [&](std::string_view name, const Type& type) {
        return type.kind == TypeKind::Callback ||
               (style.skipMarked &&
                types::FactsOf(*record.type).FindAttribute(*style.skipMarked, name));
    };
    const auto put = [&](std::string_view name, TypedPointer member) {
        // The member is written before the checks, so style.unsupported can hear of an Opaque one
        // even though it then leaves no entry.
        Json written = Write(member, style, depth + 1);
        if (member.type->kind == TypeKind::Opaque) return;
        if (style.skipNoneFields && written.isNull()) return;
        (asList ? json.list().emplace_back() : json.map()[std::string(name)]) = std::move(written);
    };
    for (const Field& field : record.type->fields) {
        if (style.skipPrivateFields && field.isPrivate()) continue;
        if (!isSkipped(field.name, field.type())) put(field.name, record[field]);
    }
    if (!style.withProperties) return json;
    // Properties come after the fields, and in a map one with a field's name replaces that field's
    // entry. skipPrivateFields has no say over them.
    for (const Property& property : types::FactsOf(*record.type).properties) {
        if (!property.get || isSkipped(property.name, property.type())) continue;
        // A temporary returned by Get lives until the end of this statement, so the address stays
        // good while put writes from it.
        put(property.name, {&property.type(), property.Get(record).get()});
    }
    return json;
}

Json WriteContainer(TypedPointer container, const JsonWriting& style, int depth) {
    const Type& type = *container.type;
    // An Optional keeps this default Json when forEach visits nothing; otherwise its element takes
    // the place of it, with no level of its own.
    Json json;
    if (type.kind == TypeKind::List) json = Json::List();
    if (type.kind == TypeKind::Map) json = Json::Map();
    type.forEach(container.address, [&](const void* key, void* element) {
        Json written = Write(TypedPointer{&type.element(), element}.AsReal(), style, depth + 1);
        if (type.kind == TypeKind::List) {
            json.list().push_back(std::move(written));
        } else if (type.kind == TypeKind::Map) {
            // JSON keys must be text, so the key is written like a value first. Text is used as it
            // is and anything else is dumped: the number 3 becomes "3".
            const Json name = Write({&type.key(), const_cast<void*>(key)}, style, depth + 1);
            json.map()[name.isText() ? name.text() : name.Dump()] = std::move(written);
        } else {
            json = std::move(written);
        }
    });
    return json;
}

// Reports the type if the style has a callback, then leaves a default Json in its place. Nothing
// here catches what the callback throws, so an exception from it ends the whole writing.
Json WriteUnsupported(const std::string& typeName, const JsonWriting& style) {
    if (style.unsupported) style.unsupported(typeName);
    return {};
}

Json WriteAny(const Value& holder, const JsonWriting& style, int depth) {
    if (holder.isNone()) return {};
    const TypedPointer held = TypedPointer::Inside(holder);
    return held.type ? Write(held, style, depth + 1)
                     : WriteUnsupported(ClassName(holder.type()), style);
}

Json Write(TypedPointer value, const JsonWriting& style, int depth) {
    // depth also counts the steps into an Any or an Optional, which add no level to the JSON. At
    // twice kMaxDepth, lists that alternate with Any values can still reach kMaxDepth levels.
    if (depth > 2 * Json::kMaxDepth) throw RangeError(value.type->name + " contains itself");
    switch (value.type->kind) {
        case TypeKind::Enum: return WriteEnum(value, style);
        case TypeKind::Any: return WriteAny(*static_cast<Value*>(value.address), style, depth);
        case TypeKind::Record: return WriteRecord(value, style, depth);
        case TypeKind::List:
        case TypeKind::Map:
        case TypeKind::Optional: return WriteContainer(value, style, depth);
        case TypeKind::Reference:
        case TypeKind::Asset: {
            // The target itself is not walked into, so objects that refer to each other do not
            // recurse here. Without a target or a link callback the result is a default Json.
            const Object* target = value.type->target(value.address);
            return target && style.link ? style.link(*target) : Json();
        }
        default:
            return value.type->read ? value.type->read(value.address)
                                    : WriteUnsupported(value.type->name, style);
    }
}

}  // namespace

Json ToJson(TypedPointer value, const JsonWriting& style) {
    return Write(value, style, 0);
}

}  // namespace tamberlode
