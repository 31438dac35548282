// The part of reflection_utils.h that reads, writes and calls members.
#include "engine/core/log.h"
#include "engine/core/new_value.h"
#include "engine/core/type_facts.h"
#include "kits/helpers/reflection_utils.h"

namespace tamberlode::Vaskel::Framework::Utils {
namespace {

constexpr std::string_view kNotFound = "获取失败：type:";

void LogFailure(std::string_view what, const Type& type, std::string_view name) {
    log::Error(Format("{0}{1}  fieldName: {2}", what, type.name, name));
}

Value Load(TypedPointer member) {
    // Not every type can be boxed. The check turns a missing function into an error that names the
    // type.
    if (!member.type->box) throw CastError("A Value cannot hold a " + member.type->name);
    return member.type->box(member.address);
}

// None sets the type's default.
void Store(TypedPointer member, const Value& value) {
    if (!member.type->unbox) throw CastError("A Value cannot set a " + member.type->name);
    member.type->unbox(member.address, value.isNone() ? NewValue(*member.type).Boxed() : value);
}

Value Load(TypedPointer object, const Property& property) {
    // What Get returns is a temporary that lives to the end of this expression, so boxing happens
    // while its address still holds. Keeping that address in a variable and loading it later would
    // break this.
    return Load({&property.type(), property.Get(object).get()});
}

void Store(TypedPointer object, const Property& property, const Value& value) {
    // The setter takes the address of a finished value, so the new value is first built in a
    // temporary of the property's type. If the conversion throws, the setter has not run and the
    // object is unchanged.
    const NewValue held(property.type());
    Store(held.value, value);
    property.Set(object, held.value.address);
}

// A missing instance throws, unlike a missing member, which is logged. The result is the real
// object, even when the caller holds it as a base.
TypedPointer Require(TypedPointer instance, const Type& type) {
    if (!instance.address) throw NoneError("There is no instance of " + type.name);
    return instance.AsReal();
}

std::optional<TypedPointer> FindField(const Type& type, TypedPointer instance,
                                      std::string_view name) {
    // Fields of the instance go before static ones. The instance is required only once such a
    // field is found, so a static field works with kNoInstance, and an unknown name is logged even
    // without an object.
    if (const Field* field = type.FindField(name)) return Require(instance, type)[*field];
    if (const Field* field = types::FactsOf(type).FindStaticField(name)) {
        // A static field belongs to no object, so its address is asked for with null.
        return TypedPointer{&field->type(), field->address(nullptr)};
    }
    LogFailure(kNotFound, type, name);
    return std::nullopt;
}

const Property* FindProperty(const Type& type, std::string_view name) {
    const Property* property = types::FactsOf(type).FindProperty(name);
    if (!property) LogFailure(kNotFound, type, name);
    return property;
}

}  // namespace

ValueMap ReflectionUtils::GetClassOrStructData(TypedPointer data, bool containsPropertyInfo) {
    ValueMap members;
    if (!data.address) return members;
    const TypedPointer real = data.AsReal();
    // The real type decides the members here, so a derived object gives its own fields even when
    // passed as its base. One member that cannot be boxed makes the whole call throw.
    for (const Field& field : real.type->fields) {
        if (!field.isPrivate()) members[std::string(field.name)] = Load(real[field]);
    }
    if (!containsPropertyInfo) return members;
    for (const Property& property : types::FactsOf(*real.type).properties) {
        // Properties are written after the fields and replace an entry of the same name.
        if (property.get) members[std::string(property.name)] = Load(real, property);
    }
    return members;
}

void ReflectionUtils::SetClassOrStructData(const ValueMap& dic, const Type& type,
                                           bool containsPropertyInfo, TypedPointer instance) {
    // Checked before the loops, so a missing instance throws even when the map is empty.
    const TypedPointer object = Require(instance, type);
    // Unlike the reading side, this goes by the type passed in, not the real one, so further
    // members of a derived object are left alone. Names in the map that match no member are passed
    // over without a log. If a value does not fit, the members stored before it keep their new
    // values.
    for (const Field& field : type.fields) {
        const Value* value = dic.Find(field.name);
        if (value && !field.isPrivate()) Store(object[field], *value);
    }
    if (!containsPropertyInfo) return;
    for (const Property& property : types::FactsOf(type).properties) {
        const Value* value = dic.Find(property.name);
        if (value && property.set) Store(object, property, *value);
    }
}

Value ReflectionUtils::SetClassOrStructData(const ValueMap& dic, const Type& type,
                                            bool containsPropertyInfo) {
    const NewValue instance(type);
    // The new instance is filled in place and boxed afterwards, so the caller gets it with the
    // members set. A CastError on the way leaves nothing to return.
    SetClassOrStructData(dic, type, containsPropertyInfo, instance.value);
    return instance.Boxed();
}

Value ReflectionUtils::GetFieldInfo(const Type& t, TypedPointer instance, std::string_view name) {
    const std::optional<TypedPointer> field = FindField(t, instance, name);
    return field ? Load(*field) : Value();
}

void ReflectionUtils::SetFieldInfo(const Type& t, TypedPointer instance, std::string_view name,
                                   const Value& value) {
    if (const std::optional<TypedPointer> field = FindField(t, instance, name))
        Store(*field, value);
}

Value ReflectionUtils::GetPropertyInfo(const Type& t, TypedPointer instance,
                                       std::string_view name) {
    const Property* property = FindProperty(t, name);
    if (!property) return {};
    // The instance is required after the getter is known to exist. A property that cannot be read
    // is therefore logged and gives none even with kNoInstance, while a readable one without an
    // object throws.
    if (property->get) return Load(Require(instance, t), *property);
    LogFailure("属性不能读取：type:", t, name);
    return {};
}

void ReflectionUtils::SetPropertyInfo(const Type& t, TypedPointer instance, std::string_view name,
                                      const Value& value) {
    const Property* property = FindProperty(t, name);
    if (!property) return;
    // As in reading, a property without a setter is logged before the instance is looked at.
    if (property->set) return Store(Require(instance, t), *property, value);
    LogFailure("属性不能写入：type:", t, name);
}

Value ReflectionUtils::InvokMethod(const Type& t, TypedPointer instance,
                                   std::string_view methodName, const Args& paras) {
    // Static methods are tried first, the reverse of the order for fields, so a static method
    // hides an instance method of the same name. It is called with null and the given instance is
    // ignored.
    if (const Method* method = types::FactsOf(t).FindStaticMethod(methodName)) {
        return method->call(nullptr, paras);
    }
    if (const Method* method = t.FindMethod(methodName)) {
        return Require(instance, t).Call(*method, paras);
    }
    log::Error(Format("获取方法失败：type:{0}  methodName: {1}", t.name, methodName));
    return {};
}

}  // namespace tamberlode::Vaskel::Framework::Utils
