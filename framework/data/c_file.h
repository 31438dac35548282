// The older file tools. A failure of the file system is a FileError, and a file is replaced whole
// or not at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamberlode {

class CFile {
public:
    // The files in and below `dir` whose names fit a pattern with * and ?. None for an empty `dir`.
    static std::optional<std::vector<std::string>> GetFiles(const std::string& dir,
                                                            const std::string& pattern);
    static void CreateDirectoryIfNotExist(const std::string& path);
    // Replaces the files that are there already.
    static void CopyFolderAll(const std::string& fromPath, const std::string& toPath);

    static void WriteBinaryFile(const std::string& path, std::string_view data);
    static std::string ReadBinaryFile(const std::string& path);
    // Unlike the binary form, this needs the folder to be there.
    static void WriteStringToFile(const std::string& path, std::string_view content);
    // Bytes that are not UTF-8 read as U+FFFD.
    static std::string ReadStringFromFile(const std::string& path);
};

}  // namespace tamberlode
