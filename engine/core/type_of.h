// Builds the Type of a C++ type. This header is all templates: include it from source files that
// register or map types, not from other headers unless they are templates over records themselves.
#pragma once

#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/callback.h"
#include "engine/core/resource.h"
#include "engine/core/type.h"

namespace tamberlode {

// Turns a C++ type into a runtime description whose functions work on values through untyped
// addresses. The first call of TypeOf runs BuildType, which fills in creation and copying, then
// picks one kind at compile time and lets a Describe function add the functions for reading,
// writing or walking a value. A type refers to its elements, fields and parameters by the address
// of their TypeOf function, not by its result. Types can therefore name each other in a circle:
// calling TypeOf for a type still being built would re-enter the initialization of its static. The
// base of a record is the exception, and is built at once.
template <class T>
const Type& TypeOf();

namespace detail {

// True when T is an instance of Template: std::vector<int> matches std::vector, with its allocator
// taken up by the parameter pack. A const or reference type does not match.
template <class T, template <class...> class Template>
constexpr bool kIs = false;
template <template <class...> class Template, class... Parameters>
constexpr bool kIs<Template<Parameters...>, Template> = true;

// Comparing with T itself keeps out a class that merely inherits the DescribedClass of its base
// and has no description of its own.
template <class T>
concept DescribedRecord = std::is_same_v<typename T::DescribedClass, T>;

// The test for shared_ptr comes first, so element_type is not looked up in other types.
template <class T>
concept ResourcePointer =
    kIs<T, std::shared_ptr> && std::is_base_of_v<Resource, typename T::element_type>;

// Unchecked: the address must be that of a T. The address of a derived object has to go through
// toBase first, since a base part may lie elsewhere in it.
template <class T>
T& As(const void* address) {
    return *static_cast<T*>(const_cast<void*>(address));
}

// Scalars are read leniently: a number may stand in a text, and a text may be given as a number.
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
double ReadReal(const Json& json, double max);
bool ReadBool(const Json& json);
std::string ReadText(const Json& json);
void CheckArgumentCount(const Args& arguments, std::size_t count);

template <class Function>
struct Signature;
template <class R, class... P>
struct Signature<R (*)(P...)> {
    using Result = R;

    // Decay drops references and const, so a `const std::string&` parameter is listed, and later
    // unpacked, as std::string.
    static std::vector<TypeLink> Parameters() { return {&TypeOf<std::decay_t<P>>...}; }

    template <class Invoke>
    static Value Call(const Invoke& invoke, const Args& arguments) {
        // Must come before Unpack, which indexes the arguments without looking at their number.
        CheckArgumentCount(arguments, sizeof...(P));
        return Unpack(invoke, arguments, std::index_sequence_for<P...>{});
    }

    // The index pack pairs each parameter with the argument at its place. As throws CastError
    // unless the types are the same, so an int given for a float parameter is refused, not
    // converted.
    template <class Invoke, std::size_t... I>
    static Value Unpack(const Invoke& invoke, [[maybe_unused]] const Args& arguments,
                        std::index_sequence<I...>) {
        // A void call cannot be turned into a Value, so it is made on its own and gives none.
        if constexpr (std::is_void_v<R>) {
            invoke(arguments[I].template As<std::decay_t<P>>()...);
            return {};
        } else {
            return invoke(arguments[I].template As<std::decay_t<P>>()...);
        }
    }
};
// Methods share the handling of plain functions; the class is dropped here, because
// MemberBuilder::Call supplies the object.
template <class R, class C, class... P>
struct Signature<R (C::*)(P...)> : Signature<R (*)(P...)> {};
template <class R, class C, class... P>
struct Signature<R (C::*)(P...) const> : Signature<R (*)(P...)> {};

template <class T>
struct MemberBuilder {
    Type& type;

    // The member is a template argument, so each one gets its own Address or Call function, and
    // nothing about it has to be stored beside that pointer. &TypeOf<T> records the class that
    // declares it.
    template <auto member>
    void Member(std::string_view name) {
        if constexpr (std::is_member_object_pointer_v<decltype(member)>) {
            using FieldType = std::remove_reference_t<decltype(std::declval<T&>().*member)>;
            type.fields.push_back({name, &TypeOf<FieldType>, &TypeOf<T>, &Address<member>});
        } else {
            type.methods.push_back(
                {name, Signature<decltype(member)>::Parameters(), &TypeOf<T>, &Call<member>});
        }
    }

    template <auto member>
    static void* Address(void* object) {
        return &(As<T>(object).*member);
    }

    template <auto member>
    static Value Call([[maybe_unused]] void* object, const Args& arguments) {
        const auto invoke = [&](const auto&... unpacked) {
            // A static function is described like a method, but is called without looking at the
            // object.
            if constexpr (std::is_member_pointer_v<decltype(member)>) {
                return (As<T>(object).*member)(unpacked...);
            } else {
                return member(unpacked...);
            }
        };
        return Signature<decltype(member)>::Call(invoke, arguments);
    }
};

template <class T>
void DescribeRecord(Type& type) {
    using Base = typename T::DescribedBase;
    type.kind = TypeKind::Record;
    if constexpr (!std::is_void_v<Base>) {
        // Built now, not linked, because its members are copied just below. The copies keep the
        // base as their owner, and their functions expect the address of the base part.
        type.base = &TypeOf<Base>();
        // The static_cast moves the address when the base does not lie at the start of T.
        type.toBase = [](void* object) -> void* { return static_cast<Base*>(&As<T>(object)); };
        type.fields = type.base->fields;
        type.methods = type.base->methods;
    }
    if constexpr (std::is_polymorphic_v<T>) {
        // Finds the class the object really has and the address of the whole object. Both are
        // needed together: a known base part may start somewhere inside it. This works only for
        // polymorphic classes, hence the condition.
        type.toReal = [](void* object) {
            T* known = &As<T>(object);
            return TypedPointer{types::Find(typeid(*known)), dynamic_cast<void*>(known)};
        };
    }
    MemberBuilder<T> builder{type};
    // Has to follow the copying of the base's members, which would overwrite these. The inherited
    // ones thus come first.
    T::DescribeMembers(builder);
    // The presence of the name decides, not its value, and an inherited one counts.
    type.isTuple = requires {
        T::kIsTuple;
    };
    if constexpr (requires { T::FromText(std::string_view()); }) {
        type.fromText = [](void* to, std::string_view text) { As<T>(to) = T::FromText(text); };
    }
}

// Leaves the kind to the caller, because integers and enums share it. For an enum, Stored is the
// underlying type, whose limits bound what can be written.
template <class T, class Stored>
void DescribeInteger(Type& type) {
    using Limits = std::numeric_limits<Stored>;
    type.read = [](const void* value) { return Json(static_cast<std::int64_t>(As<T>(value))); };
    type.write = [](void* value, const Json& json) {
        // ReadInteger takes signed bounds, so the maximum of an unsigned 64-bit type is cut to
        // INT64_MAX; for an 8-bit unsigned type it stays 255.
        constexpr std::uint64_t max = std::min<std::uint64_t>(Limits::max(), INT64_MAX);
        As<T>(value) = static_cast<T>(ReadInteger(json, Limits::min(), max));
    };
}

// The reader is a template argument, so the lambda that calls it captures nothing.
template <class T, auto read>
void DescribeScalar(Type& type, TypeKind kind) {
    type.kind = kind;
    type.read = [](const void* value) { return Json(As<T>(value)); };
    type.write = [](void* value, const Json& json) { As<T>(value) = read(json); };
}

// Hands over the largest finite Real as the bound, about 3.4e38 for float, because casting a
// double beyond that range is undefined.
template <class Real>
Real ReadRealAs(const Json& json) {
    return static_cast<Real>(ReadReal(json, std::numeric_limits<Real>::max()));
}

inline Json ReadTree(const Json& json) {
    return json;
}

inline void DescribeCharacter(Type& type) {
    type.kind = TypeKind::Text;
    type.read = [](const void* value) { return Json(std::string(1, As<char>(value))); };
    type.write = [](void* value, const Json& json) {
        // The size counts chars, so an empty text throws, and so does a character that UTF-8
        // spells with several bytes.
        if (json.text().size() != 1) throw ParseError(json.Dump() + " is not one character");
        As<char>(value) = json.text().front();
    };
}

template <class T>
void DescribeList(Type& type) {
    type.kind = TypeKind::List;
    type.element = &TypeOf<typename T::value_type>;
    type.clear = [](void* list) { As<T>(list).clear(); };
    // Appends an element with default values and returns its address for the caller to fill in. In
    // a vector the address holds until the next add, which may move the elements. The key is
    // ignored.
    type.add = [](void* list, const void*) -> void* { return &As<T>(list).emplace_back(); };
    type.forEach = [](void* list, const Type::Visitor& visit) {
        for (auto& element : As<T>(list)) visit(nullptr, &element);
    };
}

template <class T>
void DescribeMap(Type& type) {
    using Key = typename T::key_type;
    type.kind = TypeKind::Map;
    type.key = &TypeOf<Key>;
    type.element = &TypeOf<typename T::mapped_type>;
    type.clear = [](void* map) { As<T>(map).clear(); };
    // In a std::map, a key that is already there gives its existing element, so a repeated key
    // adds no second one.
    type.add = [](void* map, const void* key) -> void* { return &As<T>(map)[As<Key>(key)]; };
    type.forEach = [](void* map, const Type::Visitor& visit) {
        for (auto& [key, element] : As<T>(map)) visit(&key, &element);
    };
}

// Treats a std::optional or a shared_ptr as a container of at most one element: add fills it,
// replacing what was there, and forEach visits once or not at all.
template <class T>
void DescribeOptional(Type& type) {
    using Element = std::remove_reference_t<decltype(*std::declval<T&>())>;
    type.kind = TypeKind::Optional;
    type.element = &TypeOf<Element>;
    type.clear = [](void* optional) { As<T>(optional).reset(); };
    type.add = [](void* optional, const void*) -> void* {
        if constexpr (kIs<T, std::optional>) {
            return &As<T>(optional).emplace();
        } else if constexpr (std::is_abstract_v<Element>) {
            throw CastError("Cannot create a " + ClassName<Element>());
        } else {
            return (As<T>(optional) = std::make_shared<Element>()).get();
        }
    };
    if constexpr (kIs<T, std::shared_ptr>) {
        // Shares an existing element instead of creating one. The cast is unchecked, so the
        // pointer must hold the address of an Element.
        type.share = [](void* pointer, const std::shared_ptr<void>& element) {
            As<T>(pointer) = std::static_pointer_cast<Element>(element);
        };
    }
    type.forEach = [](void* optional, const Type::Visitor& visit) {
        if (As<T>(optional)) visit(nullptr, &*As<T>(optional));
    };
}

template <class T>
void DescribePointer(Type& type) {
    using Target = std::remove_pointer_t<decltype(std::declval<T&>().get())>;
    type.kind = kIs<T, Ref> ? TypeKind::Reference : TypeKind::Asset;
    type.targetInfo = &typeid(Target);
    type.target = [](const void* pointer) -> Object* { return As<T>(pointer).get(); };
    type.point = [](void* pointer, Object* object) {
        auto* target = dynamic_cast<Target*>(object);
        // A null object passes and clears the pointer. An object of another class is refused, and
        // the pointer keeps its old target.
        if (object && !target) return false;
        if constexpr (kIs<T, Ref>) {
            As<T>(pointer) = target;
        } else {
            // Joins the ownership the object already has. A shared_ptr made from the bare pointer
            // would count its owners separately and delete the object twice.
            As<T>(pointer) = target ? T(target->shared_from_this(), target) : nullptr;
        }
        return true;
    };
}

template <class T>
void DescribeLifetime(Type& type) {
    if constexpr (std::is_default_constructible_v<T>) {
        if constexpr (std::is_base_of_v<Object, T>) {
            type.createObject = []() -> std::unique_ptr<Object> {
                return std::unique_ptr<Object>(new T());
            };
        } else {
            // A shared_ptr<void> made from a shared_ptr<T> still destroys a T, though its type no
            // longer says so.
            type.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        }
    }
    // Objects have an identity, and are copied field by field if at all.
    if constexpr (!std::is_base_of_v<Object, T> && std::is_copy_assignable_v<T>) {
        type.assign = [](void* to, const void* from) { As<T>(to) = As<T>(from); };
        type.box = [](const void* value) { return Value(As<T>(value)); };
        type.peek = [](const Value& holder) -> const void* { return holder.TryAs<T>(); };
        type.unbox = [](void* to, const Value& from) {
            // A Value is never held inside another, so the holder itself is copied. For other
            // types As throws CastError on a mismatch.
            if constexpr (std::is_same_v<T, Value>) {
                As<T>(to) = from;
            } else {
                As<T>(to) = from.As<T>();
            }
        };
    }
}

// The order of the tests matters: bool and char are integral too and must come before the
// integers, and a pointer to a resource must come before the plain shared_ptr. A type that matches
// no test keeps the default kind.
template <class T>
Type BuildType() {
    Type type;
    type.name = ClassName<T>();
    type.info = &typeid(T);
    DescribeLifetime<T>(type);
    if constexpr (std::is_same_v<T, bool>) {
        DescribeScalar<T, &ReadBool>(type, TypeKind::Bool);
    } else if constexpr (std::is_same_v<T, char>) {
        DescribeCharacter(type);
    } else if constexpr (std::is_integral_v<T>) {
        type.kind = TypeKind::Integer;
        DescribeInteger<T, T>(type);
    } else if constexpr (std::is_floating_point_v<T>) {
        DescribeScalar<T, &ReadRealAs<T>>(type, TypeKind::Real);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Replaces the class name, which for std::string is a long template name that differs
        // between standard libraries.
        type.name = "string";
        DescribeScalar<T, &ReadText>(type, TypeKind::Text);
    } else if constexpr (std::is_same_v<T, Json>) {
        DescribeScalar<T, &ReadTree>(type, TypeKind::Tree);
    } else if constexpr (std::is_same_v<T, Value>) {
        type.kind = TypeKind::Any;
    } else if constexpr (std::is_enum_v<T>) {
        type.kind = TypeKind::Enum;
        DescribeInteger<T, std::underlying_type_t<T>>(type);
        // An enum without a description still reads and writes as a number.
        if constexpr (DescribedEnum<T>) type.enumerators = DescribeEnum(T{});
    } else if constexpr (DescribedRecord<T>) {
        DescribeRecord<T>(type);
    } else if constexpr (kIs<T, Ref> || ResourcePointer<T>) {
        DescribePointer<T>(type);
    } else if constexpr (kIs<T, std::optional> || kIs<T, std::shared_ptr>) {
        DescribeOptional<T>(type);
    } else if constexpr (kIs<T, std::vector> || requires { T::kIsList; }) {
        DescribeList<T>(type);
    } else if constexpr (kIs<T, OrderedMap> || kIs<T, std::map>) {
        DescribeMap<T>(type);
    } else if constexpr (kIs<T, Callback>) {
        type.kind = TypeKind::Callback;
    }
    return type;
}

}  // namespace detail

template <class T>
const Type& TypeOf() {
    // Built once, even when threads race for it, and not destroyed at exit, so the links between
    // types hold while other statics are torn down.
    static const Type& type = *new Type(detail::BuildType<T>());
    return type;
}

// Describes the static type T, not the class a derived object may really have. The result drops
// const and does not own the value.
template <class T>
TypedPointer PointerTo(const T& value) {
    return {&TypeOf<T>(), const_cast<T*>(&value)};
}

namespace types {

template <class... Types>
void Register(std::string_view module) {
    (Add(TypeOf<Types>(), module), ...);
}

}  // namespace types
}  // namespace tamberlode
