// Named text files in the persistent folder. A name that would lead out of their folder is a
// FileError.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamberlode {

class PersistentFileManager {
public:
    // The empty text when there is no such file.
    static std::string GetData(const std::string& name);
    static void SaveData(const std::string& name, std::string_view content);
    static std::vector<std::string> GetFileList();
    static std::string GetPath(const std::string& name);
};

}  // namespace tamberlode
