// What the type registry keeps beside a Type, for the few classes that have more to tell than
// fields and methods: properties, static members, constructors, interfaces and marker attributes.
// A class states them with DESCRIBE_FACTS (describe_facts.h). Main thread only.
#pragma once

#include "engine/core/type.h"

namespace tamberlode {

// A value behind accessors. One that cannot be read has no `get`, and likewise for `set`.
struct Property {
    std::string_view name;
    TypeLink type;
    TypeLink declaredBy;
    std::shared_ptr<void> (*get)(void* declaringObject);
    void (*set)(void* declaringObject, const void* value);

    // A copy of the value.
    std::shared_ptr<void> Get(TypedPointer object) const {
        return get(object.AsBase(declaredBy()).address);
    }
    void Set(TypedPointer object, const void* value) const {
        set(object.AsBase(declaredBy()).address, value);
    }
};

struct Constructor {
    std::vector<TypeLink> parameters;
    // An Object comes as a std::shared_ptr<Object>.
    Value (*call)(const Args& arguments);
};

struct Attribute {
    std::string_view member;  // empty for the class itself
    Value marker;
};

// All but the constructors include the inherited ones, which come first.
struct TypeFacts {
    std::vector<Property> properties;
    // These need no object: give them null.
    std::vector<Field> staticFields;
    std::vector<Method> staticMethods;
    // Besides the one without arguments, which every Type knows.
    std::vector<Constructor> constructors;
    std::vector<const std::type_info*> interfaces;
    std::vector<Attribute> attributes;

    // Null when there is none.
    const Property* FindProperty(std::string_view name) const;
    const Field* FindStaticField(std::string_view name) const;
    const Method* FindStaticMethod(std::string_view name) const;
    const Value* FindAttribute(const std::type_info& marker, std::string_view member = {}) const;
};

namespace types {

// Empty for a type that states none.
const TypeFacts& FactsOf(const Type& type);

// Whether the type lists the interface among its facts, or has it among its described bases.
bool Implements(const Type& type, const std::type_info& interface);

// With the namespaces and classes around it but our own, such as "Texture.Resolution". Find knows
// a registered type by this too, and a type whose short name is taken goes by this alone.
std::string FullNameOf(const Type& type);

// For DESCRIBE_FACTS: `state` runs when the facts are first asked for.
void Announce(const std::type_info& info, void (*state)(TypeFacts& facts));

}  // namespace types

namespace detail {

// From the back, so that a class's own member hides an inherited one.
template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        if (member->name == name) return &*member;
    }
    return nullptr;
}

}  // namespace detail
}  // namespace tamberlode
