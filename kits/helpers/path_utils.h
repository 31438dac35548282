// The older framework's path tools. Lists run depth first, by name, with "/" for every backslash;
// a folder that cannot be listed is a FileError.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/describe.h"

namespace tamberlode::Vaskel::Framework::Utils {

enum class SpecialPathType { Resources, Persistent, StreamingAssets };
DESCRIBE_ENUM(SpecialPathType, Resources, Persistent, StreamingAssets)

class PathUtils {
public:
    using Texts = std::vector<std::string>;

    static std::string GetSpecialPath(const std::string& assetPath, SpecialPathType type);
    // Drops every empty part, the one before a leading "/" too.
    static std::string CreatePlatformPath(std::string_view path);
    // Cuts at the first folder of exactly that name. A path without one stays whole.
    static std::string CutPath(std::string_view fullPath, std::string_view cutFolderName,
                               bool returnLatterPart, bool includeCutFolderName);
    static std::string RemoveExtension(std::string_view path);
    static std::string GetFileName(std::string_view path);

    // Without any endings, every file passes.
    static Texts GetDirectoryFilePath(const std::string& path, const Texts& endsWith,
                                      bool isIncludeChildFolder);
    static Texts GetDirectoryFileNames(const std::string& path, const Texts& endsWith,
                                       bool isNeedExtension, bool isIncludeChildFolder);
    static Texts GetDirectorys(const std::string& path, bool isIncludeChildFolder);
    static Texts RemovePathWithEnds(Texts paths, const Texts& endsWith);
};

}  // namespace tamberlode::Vaskel::Framework::Utils
