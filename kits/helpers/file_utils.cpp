#include "kits/helpers/file_utils.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/services/http.h"
#include "framework/data/file_tool.h"

namespace tamberlode::Vaskel::Framework::Utils {
namespace {

std::string_view FolderOf(std::string_view fullPath) {
    return fullPath.substr(0, fullPath.rfind('/'));
}

}  // namespace

void FileUtils::CopyDirectory(const std::string& oldDirectory, const std::string& newDirectory,
                              bool overwrite) {
    FileTool::CheckNotInside(oldDirectory, newDirectory);
    const std::vector<std::string> sources = FileTool::GetAllFileNamesByPath(oldDirectory);
    files::CreateFolder(newDirectory);
    for (const std::string& source : sources) {
        const std::string target = newDirectory + "/" + source.substr(oldDirectory.size());
        if (overwrite || !files::Exists(target)) files::Replace(target, files::Read(source));
    }
}

bool FileUtils::MoveFile(const std::string& oldFilePath, const std::string& newFilePath,
                         bool overwrite) {
    if (!files::Exists(oldFilePath) || (!overwrite && files::Exists(newFilePath))) return false;
    const std::string from = files::FullPath(oldFilePath);
    const std::string to = files::FullPath(newFilePath);
    if (from == to) return false;

    if (FolderOf(from) == FolderOf(to)) {
        // A copy is drafted beside its target, under a name that the source itself may have.
        files::Move(oldFilePath, newFilePath);
    } else {
        files::Replace(newFilePath, files::Read(oldFilePath));
    }
    DeleteFile(oldFilePath);
    return true;
}

void FileUtils::DeleteFile(const std::string& path) {
    if (files::IsFolder(path)) throw FileError("Cannot delete " + path + ": it is a folder");
    files::Remove(path);
    log::Info("File Delete: " + path);
}

std::string FileUtils::LoadTextFileByPath(const std::string& path) {
    return DecodeText(LoadByteFileByPath(path).value_or(""));
}

std::optional<std::string> FileUtils::LoadByteFileByPath(const std::string& path) {
    if (files::Exists(path)) return files::Read(path);
    log::Error("path dont exists ! : " + path);
    return std::nullopt;
}

std::vector<std::string> FileUtils::LoadTextFileLineByPath(const std::string& path) {
    const std::string text = ReplaceAll(LoadTextFileByPath(path), "\r\n", "\n");
    std::vector<std::string> lines = Split(ReplaceAll(text, "\r", "\n"), '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

bool FileUtils::CreateFile(const std::string& path, std::string_view _data) {
    if (!GuardAsError("", [&] { files::Replace(path, _data); })) return false;
    log::Info("File written: " + path);
    return true;
}

Routine FileUtils::LoadTxtFileIEnumerator(std::string path, CallBack<std::string> callback) {
    if (path.find("://") == std::string::npos) path.insert(0, "file://");
    const auto request = http::Get(path);
    co_await WaitUntilDone(request);
    callback(request->failed() ? std::string() : DecodeText(request->body));
}

}  // namespace tamberlode::Vaskel::Framework::Utils
