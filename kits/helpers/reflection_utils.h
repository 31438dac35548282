// The older framework's reflection, over the type registry. A module is a library, and all but the
// engine are the program's own. A new Object comes as a std::shared_ptr<Object>.
//
// What cannot be found or made is a logged error and none. A value that is not exactly of its
// member's or parameter's type is a CastError.
#pragma once

#include "engine/core/json_mapping.h"

namespace tamberlode::Vaskel::Framework::Utils {

class ReflectionUtils {
public:
    // As an instance, this reaches the static members alone.
    static constexpr TypedPointer kNoInstance{nullptr, nullptr};

    // The public fields and, if asked, the readable properties.
    static ValueMap GetClassOrStructData(TypedPointer data, bool containsPropertyInfo);
    // Sets the members that `dic` names, in the given instance or in a new one.
    static void SetClassOrStructData(const ValueMap& dic, const Type& type,
                                     bool containsPropertyInfo, TypedPointer instance);
    static Value SetClassOrStructData(const ValueMap& dic, const Type& type,
                                      bool containsPropertyInfo);

    static Value CreateDefultInstance(const Type* type);
    // A class that needs arguments gets default ones through its first described constructor. With
    // `isDeepParameters` those may need arguments in their turn.
    static Value CreateDefultInstanceAll(const Type& type, bool isDeepParameters);

    // Copies the public fields and the properties, and all that they own. References, assets and
    // callbacks are shared. An object that contains itself is a RangeError.
    static Value DeepCopySelf(TypedPointer obj);

    static Value GetFieldInfo(const Type& t, TypedPointer instance, std::string_view name);
    static void SetFieldInfo(const Type& t, TypedPointer instance, std::string_view name,
                             const Value& value);
    static Value GetPropertyInfo(const Type& t, TypedPointer instance, std::string_view name);
    static void SetPropertyInfo(const Type& t, TypedPointer instance, std::string_view name,
                                const Value& value);
    static Value InvokMethod(const Type& t, TypedPointer instance, std::string_view methodName,
                             const Args& paras);

    // Among the program's own types.
    static std::vector<const Type*> GetChildTypes(const Type& parentType, bool isContainsAllChild);
    static const Type* GetTypeByTypeFullName(std::string_view typeFullName, bool isShowErrorLog);
    // Null, and no error, when that module has no such type.
    static const Type* GetTypefromAssemblyFullName(std::string_view AssemblyName,
                                                   std::string_view fullName);
    // Such as "OrderedMap<string,vector<int>>".
    static std::string GetTypeName4CodeFormat(const Type& t);
    static bool IsDelegate(const Type& type) { return type.kind == TypeKind::Callback; }
};

}  // namespace tamberlode::Vaskel::Framework::Utils
