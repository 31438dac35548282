// The part of reflection_utils.h that finds and names types.
#include "engine/core/log.h"
#include "engine/core/type_facts.h"
#include "kits/helpers/reflection_utils.h"

namespace tamberlode::Vaskel::Framework::Utils {
namespace {

// Types of this module are left out of GetChildTypes.
constexpr std::string_view kEngineModule = "engine";

// Brings differently spaced names to one form: "A<int, B<int> >" becomes "A<int,B<int>>".
std::string Compact(std::string_view name) {
    return ReplaceAll(ReplaceAll(name, ", ", ","), " >", ">");
}

}  // namespace

std::vector<const Type*> ReflectionUtils::GetChildTypes(const Type& parentType,
                                                        bool isContainsAllChild) {
    std::vector<const Type*> children;
    for (const Type* type : types::all()) {
        if (!type->base || types::ModuleOf(*type) == kEngineModule) continue;
        // Both tests look at the type's base rather than the type, which keeps parentType itself
        // out of its list of children.
        if (isContainsAllChild ? type->base->DerivesFrom(parentType) : type->base == &parentType) {
            children.push_back(type);
        }
    }
    return children;
}

const Type* ReflectionUtils::GetTypeByTypeFullName(std::string_view typeFullName,
                                                   bool isShowErrorLog) {
    const Type* type = types::Find(typeFullName);
    if (!type && isShowErrorLog) log::Error(Format("无法找到类型：{0}", typeFullName));
    return type;
}

const Type* ReflectionUtils::GetTypefromAssemblyFullName(std::string_view AssemblyName,
                                                         std::string_view fullName) {
    const Type* type = types::Find(fullName);
    // The lookup goes by name alone, and the module is compared afterwards.
    return type && types::ModuleOf(*type) == AssemblyName ? type : nullptr;
}

std::string ReflectionUtils::GetTypeName4CodeFormat(const Type& t) {
    const std::size_t bracket = t.name.find('<');
    if (!t.element || bracket == std::string::npos) {
        // Both names are compacted first, since a difference in spacing would keep the long name
        // of std::string from being found.
        return ReplaceAll(Compact(t.name), Compact(ClassName<std::string>()), "string");
    }
    // The compiler's name for a container lists allocators and the like, which nobody writes.
    const std::string key = t.key ? GetTypeName4CodeFormat(t.key()) + "," : "";
    // The name is rebuilt from the text before the bracket, the key and the element, and the rest
    // is dropped. For an OrderedMap of strings to vectors of int, the key gives "string,", the
    // element gives "vector<int>" through its own call, and the whole is
    // "OrderedMap<string,vector<int>>".
    return Format("{0}<{1}{2}>", t.name.substr(0, bracket), key,
                  GetTypeName4CodeFormat(t.element()));
}

}  // namespace tamberlode::Vaskel::Framework::Utils
