// Folders, file names and encodings. A failure of the file system is a FileError.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "framework/data/text_encoding.h"

namespace tamberlode {

using FileExecuteHandle = Callback<void(const std::string& filePath)>;

class FileTool {
public:
    // None lets every name pass, and an empty list only the names without a dot.
    using Extensions = std::optional<std::vector<std::string>>;

    // Creates the folder that a file would lie in.
    static void CreatFilePath(const std::string& filePath);
    static void CreatPath(const std::string& path);

    // Empties a folder, which itself stays. The safe forms skip the entries that fail.
    static void DeleteDirectory(const std::string& path);
    static void SafeDeleteDirectory(const std::string& path);
    // A file that is there already is a failure.
    static void CopyDirectory(const std::string& source, const std::string& destination);
    static void SafeCopyDirectory(const std::string& source, const std::string& destination);
    // Refuses a destination below its source: that copy would never end.
    static void CheckNotInside(const std::string& source, const std::string& destination);

    static std::string RemoveExpandName(std::string_view name);
    static std::string GetExpandName(std::string_view name);
    static std::string GetFileNameByPath(std::string_view path);
    static std::string GetFileNameBySring(std::string_view path);
    // Does nothing when there is no file at `path`, and never replaces another.
    static void ChangeFileName(const std::string& path, const std::string& newName);

    // An empty `destFile` means the source itself.
    static void ConvertFileEncoding(const std::string& sourceFile, const std::string& destFile,
                                    TextEncoding targetEncoding);
    static TextEncoding GetEncodingType(const std::string& fileName);
    static TextEncoding GetEncodingType(std::istream& stream);
    // A character cut off at the end is a ParseError.
    static bool IsUTF8Bytes(std::string_view data);

    // These walk depth first, a folder's files before its folders.
    static void RecursionFileExecute(const std::string& path,
                                     const std::optional<std::string>& expandName,
                                     const FileExecuteHandle& handle);
    static std::vector<std::string> GetAllFileNamesByPath(const std::string& path,
                                                          const Extensions& expandNames = {});
    static bool ExpandFilter(std::string_view name, const Extensions& expandNames);
};

}  // namespace tamberlode
