// Where files lie. Every base path ends with "/".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/describe.h"

namespace tamberlode {

enum class ResLoadLocation { Resources, Develop, Streaming, Persistent, Catch };
DESCRIBE_ENUM(ResLoadLocation, Resources, Develop, Streaming, Persistent, Catch)

// Markers for resource locations and fields; they carry nothing.
struct ResLocation {};
struct ResourcesFieldAttribute {};

// The most that is read of a file of the persistent folder: a save is a few hundred bytes.
inline constexpr std::size_t kLargestPersistentFile = std::size_t{16} << 20;

class PathTool {
public:
    static std::string GetPath(ResLoadLocation loadType);
    static std::string GetAbsolutePath(ResLoadLocation loadType, std::string_view relativelyPath);
    // "path/fileName.expandName".
    static std::string GetRelativelyPath(std::string_view path, std::string_view fileName,
                                         std::string_view expandName);
    static std::string GetDirectoryRelativePath(std::string_view DirectoryPath,
                                                std::string_view FullPath);

    // The full path of a named file in a folder of the persistent folder.
    static std::string GetPersistentFilePath(std::string_view folder, std::string_view name,
                                             std::string_view extension);
    // The names of such files, without folder and extension. A missing folder is created.
    static std::vector<std::string> GetPersistentFileNames(std::string_view folder,
                                                           std::string_view extension);
    // Throws FileError for a name that would lead out of the folder it is appended to.
    static void CheckStaysInFolder(std::string_view name);
};

}  // namespace tamberlode
