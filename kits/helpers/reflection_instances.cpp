// The part of reflection_utils.h that makes and copies instances.
#include "engine/core/log.h"
#include "engine/core/new_value.h"
#include "engine/core/type_facts.h"
#include "kits/helpers/reflection_utils.h"

namespace tamberlode::Vaskel::Framework::Utils {
namespace {

// Bounds both the nesting of constructor arguments and the depth of a copy, so that types or
// objects that lead back to themselves end before the stack does.
constexpr int kMaxDepth = 256;

// `levels` is how many constructors with arguments may stand one inside the other.
Value Construct(const Type& type, int levels) {
    const std::vector<Constructor>& constructors = types::FactsOf(type).constructors;
    // Constructor arguments are a last resort, for a type that has no creator of its own. Starting
    // at 1 level, the first constructor is called but its parameters come straight from NewValue;
    // with more levels, each parameter may go through a constructor in turn.
    if (type.create || type.createObject || constructors.empty() || levels == 0) {
        return NewValue(type).Boxed();
    }
    Args arguments;
    for (const TypeLink parameter : constructors.front().parameters) {
        arguments.push_back(Construct(parameter(), levels - 1));
    }
    return constructors.front().call(arguments);
}

void CopyInto(TypedPointer to, TypedPointer from, int depth);

// Copies by the real type, so an object reached through its base keeps its derived members. The
// new instance is made first and then filled, which means that whatever its creation set up is
// overwritten member by member.
NewValue CopyOf(TypedPointer original, int depth) {
    const TypedPointer real = original.AsReal();
    const NewValue copy(*real.type);
    CopyInto(copy.value, real, depth + 1);
    return copy;
}

void CopyMembers(TypedPointer to, TypedPointer from, int depth) {
    for (const Field& field : from.type->fields) {
        if (!field.isPrivate()) CopyInto(to[field], from[field], depth + 1);
    }
    for (const Property& property : types::FactsOf(*from.type).properties) {
        // A property needs both accessors to be carried over. Properties come after the fields, so
        // the setters run on an object whose public fields are already filled.
        if (!property.get || !property.set) continue;
        const NewValue copy = CopyOf({&property.type(), property.Get(from).get()}, depth);
        // The copy has the value's real type, while the setter expects an address of the declared
        // one, hence the step back to the base.
        property.Set(to, copy.value.AsBase(property.type()).address);
    }
}

void CopyElements(TypedPointer to, TypedPointer from, int depth) {
    const Type& type = *from.type;
    // The target may already hold elements from its own creation, and these would otherwise mix
    // with the copied ones.
    type.clear(to.address);
    type.forEach(from.address, [&](const void* key, void* address) {
        const TypedPointer element{&type.element(), address};
        // Where the container shares its elements, a whole new element is made and handed over.
        // Elsewhere the container adds a slot under the same key, and the copy is written into it.
        if (type.share) return CopyOf(element, depth).ShareWith(to);
        CopyInto({element.type, type.add(to.address, key)}, element, depth + 1);
    });
}

Value CopyHeld(const Value& holder, int depth) {
    const TypedPointer held = TypedPointer::Inside(holder);
    // A Value with no typed object inside is passed on as it is.
    return held.type ? CopyOf(held, depth).Boxed() : holder;
}

void CopyInto(TypedPointer to, TypedPointer from, int depth) {
    const Type& type = *from.type;
    // Members and elements each come in at a greater depth than their holder, so a cycle is sure
    // to pass the limit.
    if (depth > kMaxDepth) throw RangeError(type.name + " contains itself");
    // The order of the cases matters: records and containers are taken apart first, and plain
    // assignment is left for the rest.
    if (type.kind == TypeKind::Record) return CopyMembers(to, from, depth);
    if (type.forEach) return CopyElements(to, from, depth);
    if (type.kind == TypeKind::Any) {
        *static_cast<Value*>(to.address) = CopyHeld(*static_cast<Value*>(from.address), depth);
        return;
    }
    if (!type.assign) throw CastError("Cannot copy a " + type.name);
    type.assign(to.address, from.address);
}

}  // namespace

Value ReflectionUtils::CreateDefultInstance(const Type* type) {
    try {
        if (type) return NewValue(*type).Boxed();
        log::Error("Type不可为：null");
    } catch (const std::exception&) {
        log::Error("创建默认实例失败！Type:" + type->name);
    }
    return {};
}

Value ReflectionUtils::CreateDefultInstanceAll(const Type& type, bool isDeepParameters) {
    Value instance;
    // The instance is assigned once Construct has returned, so it is still none if construction
    // fails.
    GuardAsError("Type :" + type.name + " ",
                 [&] { instance = Construct(type, isDeepParameters ? kMaxDepth : 1); });
    return instance;
}

Value ReflectionUtils::DeepCopySelf(TypedPointer obj) {
    return obj.address ? CopyOf(obj, 0).Boxed() : Value();
}

}  // namespace tamberlode::Vaskel::Framework::Utils
