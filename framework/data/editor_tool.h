// Finds registered types by name. The program's own types are all but the engine's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamberlode {

struct Type;

class EditorTool {
public:
    // One of the program's own, else one of the engine's, else null.
    static const Type* GetType(std::string_view typeName);

    // The program's own, in the order of registration.
    static std::vector<const Type*> GetTypes();
    static std::vector<std::string> GetAllEnumType();
    // The place in GetAllEnumType, or -1.
    static int GetAllEnumTypeIndex(std::string_view typeName);
};

}  // namespace tamberlode
