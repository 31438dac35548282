#include "framework/data/persistent_file_manager.h"

#include "engine/core/files.h"
#include "framework/data/path_tool.h"
#include "framework/data/text_encoding.h"

namespace tamberlode {
namespace {

constexpr char kFolder[] = "PersistentFile";
constexpr char kExtension[] = "txt";

}  // namespace

std::string PersistentFileManager::GetData(const std::string& name) {
    const std::string path = GetPath(name);
    return files::Exists(path) ? DecodeText(files::Read(path, kLargestPersistentFile)) : "";
}

void PersistentFileManager::SaveData(const std::string& name, std::string_view content) {
    files::Replace(GetPath(name), content);
}

std::vector<std::string> PersistentFileManager::GetFileList() {
    return PathTool::GetPersistentFileNames(kFolder, kExtension);
}

std::string PersistentFileManager::GetPath(const std::string& name) {
    return PathTool::GetPersistentFilePath(kFolder, name, kExtension);
}

}  // namespace tamberlode
