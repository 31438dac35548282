// The older framework's file tools. A file is replaced whole or not at all. Unless an operation
// says otherwise, a failure of the file system is a FileError.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "framework/debug/call_back.h"
#include "kits/helpers/md5_tool.h"

namespace tamberlode::Vaskel::Framework::Utils {

class FileUtils {
public:
    // Without `overwrite`, the files that are there already are passed over.
    static void CopyDirectory(const std::string& oldDirectory, const std::string& newDirectory,
                              bool overwrite);
    // Whether it moved. The source stays unless its content has reached the target.
    static bool MoveFile(const std::string& oldFilePath, const std::string& newFilePath,
                         bool overwrite);
    // Never a folder.
    static void DeleteFile(const std::string& path);

    // For these three, a missing file is a logged error and an empty result.
    static std::string LoadTextFileByPath(const std::string& path);
    static std::optional<std::string> LoadByteFileByPath(const std::string& path);
    static std::vector<std::string> LoadTextFileLineByPath(const std::string& path);

    // For these two, a failure is a logged error and false.
    static bool CreateTextFile(const std::string& path, std::string_view _data) {
        return CreateFile(path, _data);
    }
    static bool CreateFile(const std::string& path, std::string_view _data);

    // Not on the web.
    static std::string GetFileMD5(const std::string& filePath) {
        return MD5Tool::GetFileMD5(filePath);
    }

    // From a path or an address. A failure gives the empty text.
    static Routine LoadTxtFileIEnumerator(std::string path, CallBack<std::string> callback);
};

}  // namespace tamberlode::Vaskel::Framework::Utils
