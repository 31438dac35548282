#include "framework/data/file_tool.h"

#include <algorithm>
#include <bit>
#include <istream>
#include <iterator>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace tamberlode {
namespace {

enum class OnFailure { Stop, Skip };

constexpr int kLongestUtf8Character = 6;

template <class Action>
void ForEach(const std::vector<std::string>& paths, OnFailure onFailure, const Action& action) {
    for (const std::string& path : paths) {
        try {
            action(path);
        } catch (const FileError&) {
            if (onFailure == OnFailure::Stop) throw;
        }
    }
}

void EmptyFolder(const std::string& path, OnFailure onFailure) {
    ForEach(files::FoldersIn(path), onFailure, [&](const std::string& folder) {
        EmptyFolder(folder, onFailure);
        files::Remove(folder);
    });
    ForEach(files::FilesIn(path), onFailure, &files::Remove);
}

void RefuseToReplace(const std::string& path) {
    if (files::Exists(path)) throw FileError("The file " + path + " is there already");
}

void CopyFolder(const std::string& source, const std::string& destination, OnFailure onFailure) {
    FileTool::CheckNotInside(source, destination);
    const std::vector<std::string> sourceFiles = files::FilesIn(source);
    files::CreateFolder(destination);
    const auto targetOf = [&](const std::string& path) {
        return destination + "/" + FileTool::GetFileNameByPath(path);
    };
    ForEach(sourceFiles, onFailure, [&](const std::string& file) {
        RefuseToReplace(targetOf(file));
        files::Replace(targetOf(file), files::Read(file));
    });
    ForEach(files::FoldersIn(source), onFailure,
            [&](const std::string& folder) { CopyFolder(folder, targetOf(folder), onFailure); });
}

TextEncoding DetectEncoding(std::string_view bytes) {
    if (const auto marked = MarkedEncoding(bytes)) return *marked;
    return FileTool::IsUTF8Bytes(bytes) ? TextEncoding::Utf8 : TextEncoding::Default;
}

}  // namespace

void FileTool::CreatFilePath(const std::string& filePath) {
    const std::size_t slash = filePath.rfind('/');
    if (slash != std::string::npos && slash > 0) CreatPath(filePath.substr(0, slash));
}

void FileTool::CreatPath(const std::string& path) {
    files::CreateFolder(path);
}

void FileTool::DeleteDirectory(const std::string& path) {
    EmptyFolder(path, OnFailure::Stop);
}

void FileTool::SafeDeleteDirectory(const std::string& path) {
    EmptyFolder(path, OnFailure::Skip);
}

void FileTool::CopyDirectory(const std::string& source, const std::string& destination) {
    CopyFolder(source, destination, OnFailure::Stop);
}

void FileTool::SafeCopyDirectory(const std::string& source, const std::string& destination) {
    CopyFolder(source, destination, OnFailure::Skip);
}

void FileTool::CheckNotInside(const std::string& source, const std::string& destination) {
    if (files::FullPath(destination).starts_with(files::FullPath(source) + "/")) {
        throw FileError("Cannot copy " + source + " into itself");
    }
}

std::string FileTool::RemoveExpandName(std::string_view name) {
    return std::string(name.substr(0, name.rfind('.')));
}

std::string FileTool::GetExpandName(std::string_view name) {
    return std::string(name.substr(name.rfind('.') + 1));
}

std::string FileTool::GetFileNameByPath(std::string_view path) {
    // Every platform that the program runs on parts its paths with "/".
    return GetFileNameBySring(path);
}

std::string FileTool::GetFileNameBySring(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

void FileTool::ChangeFileName(const std::string& path, const std::string& newName) {
    if (!files::Exists(path) || path == newName) return;
    RefuseToReplace(newName);
    files::Move(path, newName);
}

void FileTool::ConvertFileEncoding(const std::string& sourceFile, const std::string& destFile,
                                   TextEncoding targetEncoding) {
    const std::string bytes = files::Read(sourceFile);
    files::Replace(destFile.empty() ? sourceFile : destFile,
                   EncodeText(DecodeText(bytes, DetectEncoding(bytes)), targetEncoding));
}

TextEncoding FileTool::GetEncodingType(const std::string& fileName) {
    return DetectEncoding(files::Read(fileName));
}

TextEncoding FileTool::GetEncodingType(std::istream& stream) {
    return DetectEncoding(std::string(std::istreambuf_iterator<char>(stream), {}));
}

bool FileTool::IsUTF8Bytes(std::string_view data) {
    int following = 0;
    for (const char byte : data) {
        const int ones = std::countl_one(static_cast<unsigned char>(byte));
        const bool continues = ones == 1;
        if (continues != (following > 0) || ones > kLongestUtf8Character) return false;
        following = continues ? following - 1 : std::max(ones - 1, 0);
    }
    if (following > 0) throw ParseError("非预期的byte格式");
    return true;
}

void FileTool::RecursionFileExecute(const std::string& path,
                                    const std::optional<std::string>& expandName,
                                    const FileExecuteHandle& handle) {
    const Extensions wanted = expandName ? Extensions(std::vector{*expandName}) : std::nullopt;
    for (const std::string& file : GetAllFileNamesByPath(path, wanted)) {
        GuardAsError("RecursionFileExecute Error :" + file + " Exception:", [&] { handle(file); });
    }
}

std::vector<std::string> FileTool::GetAllFileNamesByPath(const std::string& path,
                                                         const Extensions& expandNames) {
    std::vector<std::string> found = files::FilesIn(path);
    // By the name alone: a dot in the name of a folder is no extension.
    std::erase_if(found, [&](const std::string& file) {
        return !ExpandFilter(GetFileNameByPath(file), expandNames);
    });
    for (const std::string& folder : files::FoldersIn(path)) {
        const std::vector<std::string> below = GetAllFileNamesByPath(folder, expandNames);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

bool FileTool::ExpandFilter(std::string_view name, const Extensions& expandNames) {
    if (!expandNames) return true;
    if (expandNames->empty()) return name.find('.') == std::string_view::npos;
    return std::any_of(expandNames->begin(), expandNames->end(), [&](const std::string& extension) {
        return name.ends_with("." + extension);
    });
}

}  // namespace tamberlode
