// Finds registered types by their kin, in the order of registration.
#pragma once

#include "engine/core/type_facts.h"

namespace tamberlode::GameEngine {

class ClassHelper {
public:
    // Those directly below the parent, in the parent's own library.
    static std::vector<const Type*> GetChildTypes(const Type& parentType) {
        std::vector<const Type*> found = types::all();
        std::erase_if(found, [&](const Type* type) {
            return type->base != &parentType ||
                   types::ModuleOf(*type) != types::ModuleOf(parentType);
        });
        return found;
    }

    // In every library.
    static std::vector<const Type*> GetChildTypesWithInterface(
        const std::type_info& interfaceType) {
        std::vector<const Type*> found = types::all();
        std::erase_if(found,
                      [&](const Type* type) { return !types::Implements(*type, interfaceType); });
        return found;
    }
};

}  // namespace tamberlode::GameEngine
