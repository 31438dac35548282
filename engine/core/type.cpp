/*
 * Keeps the process-wide registry of types and moves typed addresses between a class and its
 * bases. Add files each Type under its C++ type information and its names, and the Find functions
 * read those indexes. TypedPointer uses them to learn an object's real type, then walks the chain
 * of bases to reach the class that declares a field or method. The Read functions at the end turn
 * Json into plain values, checking range and form as they go.
 */
#include "engine/core/type.h"

#include <cmath>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/type_facts.h"
#include "engine/core/type_of.h"

namespace tamberlode {
namespace {

struct Registry {
    std::vector<const Type*> inOrder;
    // std::less<> allows lookup by string_view without building a string.
    std::map<std::string, const Type*, std::less<>> byName;
    std::unordered_map<std::type_index, const Type*> byInfo;
    std::map<const Type*, std::string> modules;
};

// Never freed, so the registry can still be used while static objects are destroyed at exit.
Registry& registry() {
    static auto& types = *new Registry;
    return types;
}

}  // namespace

const Field* Type::FindField(std::string_view fieldName) const {
    return detail::FindNamed(fields, fieldName);
}

const Method* Type::FindMethod(std::string_view methodName) const {
    return detail::FindNamed(methods, methodName);
}

bool Type::DerivesFrom(const Type& ancestor) const {
    return this == &ancestor || (base && base->DerivesFrom(ancestor));
}

TypedPointer TypedPointer::To(const Object& object) {
    const Type* type = types::Find(typeid(object));
    if (!type) throw MissingKeyError("The class " + object.className() + " is not registered");
    // Casting to void* gives the start of the most derived object, which is the address that
    // matches the type found by typeid. A base part may lie elsewhere.
    return {type, const_cast<void*>(dynamic_cast<const void*>(&object))};
}

TypedPointer TypedPointer::Inside(const Value& holder) {
    const Type* type = types::Find(holder.type());
    if (!type || !type->peek) return {nullptr, nullptr};
    return {type, const_cast<void*>(type->peek(holder))};
}

TypedPointer TypedPointer::AsReal() const {
    const TypedPointer real = type->toReal ? type->toReal(address) : *this;
    // toReal may give a null type, and the pointer then keeps the type it had.
    return real.type ? real : *this;
}

TypedPointer TypedPointer::AsBase(const Type& ancestor) const {
    TypedPointer cast = *this;
    while (cast.type != &ancestor) {
        if (!cast.type->base) throw CastError(type->name + " is no " + ancestor.name);
        // A base part may have a different address, so each step converts it. Null stays null,
        // which lets Call pass it on for static methods.
        cast = {cast.type->base, cast.address ? cast.type->toBase(cast.address) : nullptr};
    }
    return cast;
}

TypedPointer TypedPointer::operator[](const Field& field) const {
    // A field's accessor expects the object as the class that declared the field, so an inherited
    // one needs the cast first.
    return {&field.type(), field.address(AsBase(field.declaredBy()).address)};
}

Value TypedPointer::Call(const Method& method, const Args& arguments) const {
    return method.call(AsBase(method.declaredBy()).address, arguments);
}

namespace types {

void Add(const Type& type, std::string_view module) {
    Registry& known = registry();
    // The type information decides whether a type is already known; a repeat leaves its first
    // module and place in the order.
    if (!known.byInfo.emplace(*type.info, &type).second) return;
    known.inOrder.push_back(&type);
    const std::string fullName = FullNameOf(type);
    // Data names a class by its Type's name, which must therefore lead back to it.
    if (!known.byName.emplace(type.name, &type).second) const_cast<Type&>(type).name = fullName;
    // When the short and full names are the same, this changes nothing. If another type already
    // holds the full name, that entry also stays.
    known.byName.emplace(fullName, &type);
    known.modules.emplace(&type, module);
}

const Type* Find(std::string_view name) {
    const auto found = registry().byName.find(name);
    return found == registry().byName.end() ? nullptr : found->second;
}

const Type* Find(const std::type_info& info) {
    const auto found = registry().byInfo.find(info);
    return found == registry().byInfo.end() ? nullptr : found->second;
}

const std::vector<const Type*>& all() {
    return registry().inOrder;
}

std::string_view ModuleOf(const Type& type) {
    const auto found = registry().modules.find(&type);
    return found == registry().modules.end() ? std::string_view() : found->second;
}

}  // namespace types

namespace detail {

std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    // Up to 2^53 a double holds every whole number exactly. A real such as 3.0 is accepted as 3,
    // while 3.5 leaves `value` empty and ends in the ParseError.
    constexpr double kLargestExact = 0x1p53;
    std::optional<std::int64_t> value;
    if (json.isText()) {
        value = TryParseLong(json.text());
    } else if (json.isInteger() || !json.isNumber()) {
        value = json.integer();
    } else if (const double real = json.number();
               real == std::trunc(real) && std::abs(real) <= kLargestExact) {
        value = static_cast<std::int64_t>(real);
    }
    if (!value || *value < min || *value > max) {
        throw ParseError(
            Format("{0} is not a whole number from {1} to {2}", json.Dump(), min, max));
    }
    return *value;
}

double ReadReal(const Json& json, double max) {
    const std::optional<double> value = json.isText() ? TryParseDouble(json.text()) : json.number();
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!value || !(std::abs(*value) <= max)) throw ParseError(json.Dump() + " is not a number");
    return *value;
}

bool ReadBool(const Json& json) {
    return json.isText() ? ParseBool(json.text()) : json.boolean();
}

std::string ReadText(const Json& json) {
    // Null reads as empty text, and numbers and booleans as their JSON spelling.
    if (json.isNull()) return {};
    return json.isNumber() || json.isBool() ? json.Dump() : json.text();
}

void CheckArgumentCount(const Args& arguments, std::size_t count) {
    if (arguments.size() != count) {
        throw RangeError(Format("Expected {0} arguments, found {1}", count, arguments.size()));
    }
}

}  // namespace detail
}  // namespace tamberlode
