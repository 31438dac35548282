#include "framework/data/path_tool.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/services/application.h"
#include "framework/data/file_tool.h"

namespace tamberlode {
namespace {

std::string WithSlashes(std::string_view path) {
    return ReplaceAll(path, "\\", "/");
}

}  // namespace

std::string PathTool::GetPath(ResLoadLocation loadType) {
    switch (loadType) {
        case ResLoadLocation::Resources:
        case ResLoadLocation::Streaming: return application::dataPath() + "!assets/";
        case ResLoadLocation::Develop: return application::dataPath() + "/AssetPackage/";
        case ResLoadLocation::Persistent: return application::persistentDataPath() + "/";
        case ResLoadLocation::Catch: return application::temporaryCachePath() + "/";
    }
    log::Error("Type Error !" + EnumName(loadType));
    return {};
}

std::string PathTool::GetAbsolutePath(ResLoadLocation loadType, std::string_view relativelyPath) {
    return GetPath(loadType).append(relativelyPath);
}

std::string PathTool::GetRelativelyPath(std::string_view path, std::string_view fileName,
                                        std::string_view expandName) {
    return Format("{0}/{1}.{2}", path, fileName, expandName);
}

std::string PathTool::GetDirectoryRelativePath(std::string_view DirectoryPath,
                                               std::string_view FullPath) {
    return ReplaceAll(WithSlashes(FullPath), WithSlashes(DirectoryPath), "");
}

std::string PathTool::GetPersistentFilePath(std::string_view folder, std::string_view name,
                                            std::string_view extension) {
    CheckStaysInFolder(name);
    return GetAbsolutePath(ResLoadLocation::Persistent, GetRelativelyPath(folder, name, extension));
}

std::vector<std::string> PathTool::GetPersistentFileNames(std::string_view folder,
                                                          std::string_view extension) {
    const std::string path = GetAbsolutePath(ResLoadLocation::Persistent, folder);
    files::CreateFolder(path);
    std::vector<std::string> names;
    for (const std::string& file : files::FilesIn(path)) {
        if (!file.ends_with(Format(".{0}", extension))) continue;
        names.push_back(FileTool::RemoveExpandName(FileTool::GetFileNameByPath(file)));
    }
    return names;
}

void PathTool::CheckStaysInFolder(std::string_view name) {
    for (const std::string& step : Split(WithSlashes(name), '/')) {
        // The system would cut the path off at a zero.
        if (step == ".." || step.find('\0') != std::string::npos) {
            throw FileError(Format("The name \"{0}\" leads out of its folder", name));
        }
    }
}

}  // namespace tamberlode
