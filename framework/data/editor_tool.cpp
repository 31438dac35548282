#include "framework/data/editor_tool.h"

#include <algorithm>

#include "engine/core/type.h"

namespace tamberlode {

const Type* EditorTool::GetType(std::string_view typeName) {
    for (const Type* type : GetTypes()) {
        if (type->name == typeName) return type;
    }
    return types::Find(typeName);
}

std::vector<const Type*> EditorTool::GetTypes() {
    std::vector<const Type*> own = types::all();
    std::erase_if(own, [](const Type* type) { return types::ModuleOf(*type) == "engine"; });
    return own;
}

std::vector<std::string> EditorTool::GetAllEnumType() {
    std::vector<std::string> names;
    for (const Type* type : GetTypes()) {
        if (type->kind == TypeKind::Enum && GetType(type->name) == type)
            names.push_back(type->name);
    }
    return names;
}

int EditorTool::GetAllEnumTypeIndex(std::string_view typeName) {
    const std::vector<std::string> names = GetAllEnumType();
    const auto found = std::find(names.begin(), names.end(), typeName);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace tamberlode
