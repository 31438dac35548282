// The reading half of json_mapping.h.
#include "engine/core/json_mapping.h"
#include "engine/core/new_value.h"
#include "engine/core/type_facts.h"

namespace tamberlode {
namespace {

// Texts that parse as numbers go to write along with every other kind of JSON, which is what lets
// an enumeration serve as a map key: the key 3 arrives as "3". Other texts must equal an
// enumerator's name exactly.
void ReadEnum(TypedPointer value, const Json& json) {
    if (!json.isText() || TryParseLong(json.text())) return value.type->write(value.address, json);
    for (const Enumerator& enumerator : value.type->enumerators) {
        if (enumerator.name == json.text())
            return value.type->write(value.address, enumerator.value);
    }
    throw ParseError(Format("{0} has no value \"{1}\"", value.type->name, json.text()));
}

// Builds a Value with no described type to go by, so the JSON alone decides: lists become Args,
// maps become ValueMap, and null becomes an empty Value.
Value ToValue(const Json& json) {
    if (json.isList()) {
        Args list;
        for (const Json& element : json.list()) list.push_back(ToValue(element));
        return list;
    }
    if (json.isMap()) {
        ValueMap map;
        for (const auto& [name, member] : json.map()) map.Add(name, ToValue(member));
        return map;
    }
    if (json.isInteger()) {
        // Narrows and compares to see whether the number fits an int. 7 survives and is held as
        // int; 3000000000 comes back as -1294967296, differs, and stays a 64-bit integer.
        const auto small = static_cast<int>(json.integer());
        return small == json.integer() ? Value(small) : Value(json.integer());
    }
    if (json.isNumber()) return json.number();
    if (json.isBool()) return json.boolean();
    return json.isText() ? Value(json.text()) : Value();
}

// Reads the members of one record, or the value at the root.
class Reader {
public:
    // Both arguments are kept by reference, so a Reader must not outlive them. The parent is the
    // JSON of the record around what is read, and is handed to the create function.
    Reader(const JsonReading& style, const Json& parent) : _style(style), _parent(parent) {}

    void Read(TypedPointer value, const Json& json) const {
        switch (value.type->kind) {
            case TypeKind::Enum: return ReadEnum(value, json);
            case TypeKind::Any: *static_cast<Value*>(value.address) = ToValue(json); return;
            case TypeKind::Record: return ReadRecord(value, json);
            case TypeKind::List:
            case TypeKind::Map:
            case TypeKind::Optional: return ReadContainer(value, json);
            case TypeKind::Reference:
            case TypeKind::Asset: return ReadLink(value, json);
            default:
                if (!value.type->write) throw ParseError("data cannot set a " + value.type->name);
                return value.type->write(value.address, json);
        }
    }

    // Of that type, or of a class below it.
    NewValue ReadNew(const Type& type, const Json& json) const {
        // Only records can be replaced by a class below them or made by the create function; other
        // kinds are made as asked and read in place.
        if (type.kind != TypeKind::Record) {
            const NewValue plain(type);
            Read(plain.value, json);
            return plain;
        }
        const Value custom = CreateCustom(type, json);
        // A custom value settles the class by what it holds, and the type member is then not
        // consulted. Fill afterwards copies the custom value into the new record.
        const NewValue record(custom.isNone() ? ClassOf(type, json) : *Open(custom, type).type);
        Fill(record.value, json, custom);
        return record;
    }

private:
    void ReadRecord(TypedPointer record, const Json& json) const {
        const Value custom = CreateCustom(*record.type, json);
        // There is no room here for a class below the record's own, but a wrong one is refused.
        if (custom.isNone()) ClassOf(*record.type, json);
        Fill(record, json, custom);
    }

    // Asked only for JSON maps, so a record given as a text or a tuple's list takes the ordinary
    // path. An empty answer means the same as having no create function.
    Value CreateCustom(const Type& type, const Json& json) const {
        return _style.create && json.isMap() ? _style.create(type, json, _parent) : Value();
    }

    // Finds the record within a custom value. The wanted type's own peek is tried first; failing
    // that, the type found inside decides, and it must be the wanted one or derive from it.
    static TypedPointer Open(const Value& custom, const Type& wanted) {
        const void* exact = wanted.peek ? wanted.peek(custom) : nullptr;
        const TypedPointer held =
            exact ? TypedPointer{&wanted, const_cast<void*>(exact)} : TypedPointer::Inside(custom);
        if (held.type && held.type->DerivesFrom(wanted)) return held;
        throw CastError(
            Format("A {0} was created for a {1}", ClassName(custom.type()), wanted.name));
    }

    const Type& ClassOf(const Type& wanted, const Json& json) const {
        // Subscripting anything but a map gives null, so texts and lists keep the wanted type too.
        // A type member that is present but not a text is a ParseError from text().
        if (_style.typeMember.empty() || json[_style.typeMember].isNull()) return wanted;
        const std::string& name = json[_style.typeMember].text();
        // The wanted type's own name is accepted without a lookup, so that type need not be
        // registered to be named.
        const Type* named = name == wanted.name ? &wanted : types::Find(name);
        if (named && named->DerivesFrom(wanted)) return *named;
        throw ParseError(Format("\"{0}\" is no kind of {1}", name, wanted.name));
    }

    // A custom value is taken as finished: it is assigned whole and the JSON members are not read
    // over it. When it is of a class below the record's, only the part that belongs to the
    // record's type is copied.
    void Fill(TypedPointer record, const Json& json, const Value& custom) const {
        const Type& type = *record.type;
        if (!custom.isNone()) {
            if (!type.assign) throw CastError("Cannot copy a " + type.name);
            return type.assign(record.address, Open(custom, type).AsBase(type).address);
        }
        if (json.isText() && type.fromText) return type.fromText(record.address, json.text());

        // The members get this record's JSON as their parent. Elements of a list within the record
        // are read by the same Reader, so their parent is the record too, not the list.
        const Reader members(_style, json);
        if (json.isList() && type.isTuple) {
            if (json.list().size() > type.fields.size()) {
                throw ParseError(Format("a {0} has only {1} parts", type.name, type.fields.size()));
            }
            for (std::size_t i = 0; i < json.list().size(); ++i) {
                members.ReadField(record, type.fields[i], json.list()[i]);
            }
            return;
        }
        for (const auto& [name, member] : json.map()) {
            // Comes before the lookups, so a marked member is passed over silently even when
            // unknown fields are refused.
            if (_style.skipMarked && types::FactsOf(type).FindAttribute(*_style.skipMarked, name)) {
                continue;
            }
            // A field wins over a property of the same name.
            if (const Field* field = type.FindField(name)) {
                members.ReadField(record, *field, member);
            } else if (const Property* property = FindProperty(type, name)) {
                members.ReadProperty(record, *property, member);
            } else if (_style.refuseUnknownFields) {
                throw ParseError(Format("{0} has no field \"{1}\"", type.name, name));
            }
        }
    }

    void ReadField(TypedPointer record, const Field& field, const Json& json) const {
        if (_style.skipPrivateFields && field.isPrivate()) return;
        ReadMember(field.name, record[field], json);
    }

    const Property* FindProperty(const Type& type, std::string_view name) const {
        return _style.withProperties ? types::FactsOf(type).FindProperty(name) : nullptr;
    }

    // A property has no address to read into, so a new value is filled first and then set. Members
    // that the JSON does not name therefore come from the new value, not from the property's
    // present one, and the setter runs only after the whole value was read. Without a setter the
    // member is ignored.
    void ReadProperty(TypedPointer record, const Property& property, const Json& json) const {
        if (!property.set) return;
        const NewValue read(property.type());
        ReadMember(property.name, read.value, json);
        property.Set(record, read.value.address);
    }

    // Nested calls each add their name in front, giving a path such as "window: size: expected a
    // map, found a list".
    void ReadMember(std::string_view name, TypedPointer member, const Json& json) const {
        try {
            Read(member, json);
        } catch (const ParseError& error) {
            throw ParseError(Format("{0}: {1}", name, error.what()));
        }
    }

    void ReadContainer(TypedPointer container, const Json& json) const {
        const Type& type = *container.type;
        const auto add = [&](const void* key, const Json& element) {
            Read({&type.element(), type.add(container.address, key)}, element);
        };
        type.clear(container.address);
        if (json.isNull()) return;
        // Such a container takes a whole object instead of being read in place, which leaves room
        // for a class below the element type, chosen by ReadNew. Null was handled above and leaves
        // it empty.
        if (type.share) return ReadNew(type.element(), json).ShareWith(container);
        if (type.kind == TypeKind::Optional) return add(nullptr, json);
        if (type.kind == TypeKind::List) {
            for (const Json& element : json.list()) add(nullptr, element);
            return;
        }
        for (const auto& [name, element] : json.map()) {
            // Each key is a new value that lives to the end of this statement, so its address
            // holds while add reads the element.
            add(ReadNew(type.key(), name).value.address, element);
        }
    }

    void ReadLink(TypedPointer link, const Json& json) const {
        if (json.isNull()) {
            link.type->point(link.address, nullptr);
        } else if (_style.link) {
            _style.link(link, json);
        }
    }

    const JsonReading& _style;
    const Json& _parent;
};

}  // namespace

void FromJson(TypedPointer value, const Json& json, const JsonReading& style) {
    // The nullptr becomes a temporary null Json that the Reader refers to, and it lives only until
    // this statement ends. Keeping the Reader in a variable would leave its parent dangling.
    Reader(style, nullptr).Read(value, json);
}

Value ValueFromJson(const Type& type, const Json& json, const JsonReading& style) {
    return Reader(style, nullptr).ReadNew(type, json).Boxed();
}

Value CallMethod(Object& object, std::string_view methodName, const Json& argument) {
    const TypedPointer target = TypedPointer::To(object);
    const Method* method = target.type->FindMethod(methodName);
    if (!method) {
        throw MissingKeyError(Format("{0} has no method \"{1}\"", target.type->name, methodName));
    }
    Args arguments;
    // A method with any other number of parameters is called with no arguments, and the JSON is
    // not looked at. A single parameter is read as a root value, so its create function sees a
    // null parent.
    if (method->parameters.size() == 1) {
        const Type& parameter = method->parameters[0]();
        if (!parameter.create) throw CastError("Data cannot give a " + parameter.name);
        arguments.push_back(ValueFromJson(parameter, argument));
    }
    return target.Call(*method, arguments);
}

}  // namespace tamberlode
