// The one type registry: classes, fields, methods and enumerations by name. It serves scene
// loading, button wiring, creation by class name, JSON mapping and reflection.
//
// A class describes itself (describe.h); TypeOf<T>() (type_of.h) turns that into a Type; each
// library makes its types known by name in one explicit call. Types live for the whole process.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/core/value.h"

namespace tamberlode {

struct Type;
struct TypedPointer;

// Types refer to each other through functions, since they may do so in a circle.
using TypeLink = const Type& (*)();

enum class TypeKind {
    Bool,
    Integer,
    Real,
    Text,
    Enum,
    Tree,       // Json
    Any,        // Value
    List,       // std::vector
    Map,        // OrderedMap, std::map
    Optional,   // std::optional, or a std::shared_ptr to anything but a resource
    Record,     // a described class
    Reference,  // Ref<T>
    Asset,      // a std::shared_ptr to a resource
    Callback,
    Opaque,
};

struct Field {
    std::string_view name;
    TypeLink type;
    TypeLink declaredBy;
    void* (*address)(void* declaringObject);

    // By the house rule for names.
    bool isPrivate() const { return name.starts_with('_'); }
};

struct Method {
    std::string_view name;
    std::vector<TypeLink> parameters;
    TypeLink declaredBy;
    // The object is null for a static method. Arguments must have exactly the parameters' types.
    Value (*call)(void* declaringObject, const Args& arguments);
};

struct Type {
    using Visitor = std::function<void(const void* key, void* element)>;

    std::string name;
    TypeKind kind = TypeKind::Opaque;
    const std::type_info* info = nullptr;

    // Records. Fields and methods include the inherited ones, which come first.
    const Type* base = nullptr;
    void* (*toBase)(void* object) = nullptr;
    TypedPointer (*toReal)(void* object) = nullptr;  // for a class with virtual methods
    std::vector<Field> fields;
    std::vector<Method> methods;
    bool isTuple = false;  // a vector or a colour: its fields may be written as a list
    void (*fromText)(void* value, std::string_view text) = nullptr;  // such as "#ffcf4a"

    std::vector<Enumerator> enumerators;

    // Null where the type cannot do it.
    std::shared_ptr<void> (*create)() = nullptr;
    std::unique_ptr<Object> (*createObject)() = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    Value (*box)(const void* value) = nullptr;
    void (*unbox)(void* to, const Value& from) = nullptr;
    const void* (*peek)(const Value& holder) = nullptr;  // null when it holds another type

    // Booleans, numbers, texts, trees and enumerations (as numbers).
    Json (*read)(const void* value) = nullptr;
    void (*write)(void* value, const Json& from) = nullptr;

    // Lists, maps and optionals. Keys are null but for maps.
    TypeLink element = nullptr;
    TypeLink key = nullptr;
    void (*clear)(void* container) = nullptr;
    void* (*add)(void* container, const void* key) = nullptr;
    void (*forEach)(void* container, const Visitor& visit) = nullptr;
    // Points a std::shared_ptr at an element that was made elsewhere.
    void (*share)(void* pointer, const std::shared_ptr<void>& element) = nullptr;

    // References and assets. `point` refuses a target that is not a `targetInfo`.
    const std::type_info* targetInfo = nullptr;
    Object* (*target)(const void* reference) = nullptr;
    bool (*point)(void* reference, Object* target) = nullptr;

    const Field* FindField(std::string_view fieldName) const;
    const Method* FindMethod(std::string_view methodName) const;

    // True for the type itself too.
    bool DerivesFrom(const Type& ancestor) const;
};

// The address of a value together with its type. It owns nothing.
struct TypedPointer {
    const Type* type;
    void* address;

    // An object as its real class, which must be registered.
    static TypedPointer To(const Object& object);

    // What a Value holds, as its own type; the type is null for none and when it is not registered.
    static TypedPointer Inside(const Value& holder);

    // The same object as its real class, if that is registered.
    TypedPointer AsReal() const;
    TypedPointer AsBase(const Type& ancestor) const;
    TypedPointer operator[](const Field& field) const;
    Value Call(const Method& method, const Args& arguments) const;
};

namespace types {

// `module` is the library's name. Adding a type again does nothing. Where two classes share a
// name, the first one added is found by it.
void Add(const Type& type, std::string_view module);

// Null when unknown.
const Type* Find(std::string_view name);
const Type* Find(const std::type_info& info);

// In the order of registration.
const std::vector<const Type*>& all();
std::string_view ModuleOf(const Type& type);

// A new object of a class, which must derive from Base.
template <class Base>
std::unique_ptr<Base> Create(const Type& type) {
    std::unique_ptr<Object> object = type.createObject ? type.createObject() : nullptr;
    if (!dynamic_cast<Base*>(object.get())) {
        throw CastError(Format("Cannot create {0} as a {1}", type.name, ClassName<Base>()));
    }
    return std::unique_ptr<Base>(static_cast<Base*>(object.release()));
}

template <class Base>
std::unique_ptr<Base> Create(std::string_view className) {
    if (const Type* type = Find(className)) return Create<Base>(*type);
    throw MissingKeyError(Format("No class is named \"{0}\"", className));
}

}  // namespace types
}  // namespace tamberlode
