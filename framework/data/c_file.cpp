/*
 * Lists, copies, reads and writes files on top of the helpers in files and FileTool. Writing goes
 * through files::Replace, and CopyFolderAll calls itself for each subfolder.
 */
#include "framework/data/c_file.h"

#include <fnmatch.h>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "framework/data/file_tool.h"

namespace tamberlode {

std::optional<std::vector<std::string>> CFile::GetFiles(const std::string& dir,
                                                        const std::string& pattern) {
    // Kept apart from an empty list, which means that no file matched.
    if (dir.empty()) return std::nullopt;
    // To fnmatch a bracket opens a set of characters, so each one is turned into a set that holds
    // only itself: a[1]*.txt becomes a[[]1]*.txt and matches a[1]b.txt.
    const std::string withPlainBrackets = ReplaceAll(pattern, "[", "[[]");
    std::vector<std::string> found = FileTool::GetAllFileNamesByPath(files::FullPath(dir));
    std::erase_if(found, [&](const std::string& file) {
        const std::string name = FileTool::GetFileNameByPath(file);
        // The flag makes a backslash an ordinary character. Any result but 0 is no match, and the
        // file is dropped from the list.
        return fnmatch(withPlainBrackets.c_str(), name.c_str(), FNM_NOESCAPE) != 0;
    });
    return found;
}

void CFile::CreateDirectoryIfNotExist(const std::string& path) {
    files::CreateFolder(path);
}

void CFile::CopyFolderAll(const std::string& fromPath, const std::string& toPath) {
    // Paths that differ only in case count as the same folder, and nothing is copied.
    if (ToLower(files::FullPath(fromPath)) == ToLower(files::FullPath(toPath))) return;
    // Must come before the target is created, since a target inside the source would be copied as
    // part of it.
    FileTool::CheckNotInside(fromPath, toPath);
    const auto targetOf = [&](const std::string& path) {
        return toPath + "/" + FileTool::GetFileNameByPath(path);
    };
    files::CreateFolder(toPath);
    for (const std::string& file : files::FilesIn(fromPath)) {
        files::Replace(targetOf(file), files::Read(file));
    }
    for (const std::string& folder : files::FoldersIn(fromPath)) {
        // The target folder is created before its contents are listed, so empty subfolders are
        // copied as well.
        CopyFolderAll(folder, targetOf(folder));
    }
}

void CFile::WriteBinaryFile(const std::string& path, std::string_view data) {
    files::Replace(path, data);
}

std::string CFile::ReadBinaryFile(const std::string& path) {
    return files::Read(path);
}

void CFile::WriteStringToFile(const std::string& path, std::string_view content) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0. The folder is then empty and
    // the check is skipped; a/b.txt gives a/.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    if (!folder.empty() && !files::IsFolder(folder)) {
        throw FileError("Cannot write " + path + ": its folder is missing");
    }
    files::Replace(path, content);
}

std::string CFile::ReadStringFromFile(const std::string& path) {
    return FromUtf16(ToUtf16(files::Read(path)));
}

}  // namespace tamberlode
