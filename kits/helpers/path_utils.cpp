/*
 * Makes, cuts and lists paths, mostly as plain text work; the folder listings are the part that
 * asks the file system. GetDirectoryFileNames starts from the result of GetDirectoryFilePath, so
 * both share one filter and one order. The recursive folder list descends with the paths as the
 * file system gave them and standardises just the copies it returns.
 */
#include "kits/helpers/path_utils.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/services/application.h"
#include "framework/data/file_tool.h"
#include "kits/helpers/value_helpers.h"

namespace tamberlode::Vaskel::Framework::Utils {
namespace {

using GameEngine::StringHelper;

// The comparison minds case, and an empty ending matches every path.
bool EndsWithAny(const std::string& path, const PathUtils::Texts& endings) {
    return std::any_of(endings.begin(), endings.end(),
                       [&](const std::string& ending) { return path.ends_with(ending); });
}

}  // namespace

std::string PathUtils::GetSpecialPath(const std::string& assetPath, SpecialPathType type) {
    switch (type) {
        case SpecialPathType::Resources: return application::dataPath() + "/Resources/" + assetPath;
        case SpecialPathType::Persistent:
            return application::persistentDataPath() + "/" + assetPath;
        case SpecialPathType::StreamingAssets:
            return application::streamingAssetsPath() + "/" + assetPath;
    }
    return assetPath;
}

std::string PathUtils::CreatePlatformPath(std::string_view path) {
    Texts parts = Split(path, '/');
    // "/a//b/" splits into empty parts around "a" and "b" and comes out as "a/b", so an absolute
    // path turns into a relative one.
    std::erase(parts, "");
    // Every platform that the program runs on parts its paths with "/".
    return Join(parts, "/");
}

std::string PathUtils::CutPath(std::string_view fullPath, std::string_view cutFolderName,
                               bool returnLatterPart, bool includeCutFolderName) {
    const Texts parts = Split(StringHelper::Standard(fullPath), '/');
    const auto folder = std::find(parts.begin(), parts.end(), cutFolderName);
    // The text comes back exactly as given here, not in its standardised form.
    if (folder == parts.end()) return std::string(fullPath);
    // The negated flag counts as 0 or 1 and steps over the folder itself. Cutting "a/b/c" at "b"
    // gives "b/c" with the folder and "c" without; the former part below gives "a/b" or "a".
    if (returnLatterPart) return Join(Texts(folder + !includeCutFolderName, parts.end()), "/");
    return Join(Texts(parts.begin(), folder + includeCutFolderName), "/");
}

std::string PathUtils::RemoveExtension(std::string_view path) {
    // By the name alone: a dot in the name of a folder is no extension.
    const std::string name = GetFileName(path);
    // The name's length is taken off the end of the path as given, which holds only as long as
    // Standard does not change the length of the text.
    return std::string(path.substr(0, path.size() - name.size())) +
           FileTool::RemoveExpandName(name);
}

std::string PathUtils::GetFileName(std::string_view path) {
    return FileTool::GetFileNameByPath(StringHelper::Standard(path));
}

PathUtils::Texts PathUtils::GetDirectoryFilePath(const std::string& path, const Texts& endsWith,
                                                 bool isIncludeChildFolder) {
    Texts found;
    for (const std::string& file :
         isIncludeChildFolder ? FileTool::GetAllFileNamesByPath(path) : files::FilesIn(path)) {
        // The test for an empty list is needed because EndsWithAny finds no match in one. Endings
        // are compared with the path as listed, before it is standardised.
        if (endsWith.empty() || EndsWithAny(file, endsWith)) {
            found.push_back(StringHelper::Standard(file));
        }
    }
    return found;
}

PathUtils::Texts PathUtils::GetDirectoryFileNames(const std::string& path, const Texts& endsWith,
                                                  bool isNeedExtension, bool isIncludeChildFolder) {
    Texts names = GetDirectoryFilePath(path, endsWith, isIncludeChildFolder);
    for (std::string& name : names)
        name = GetFileName(isNeedExtension ? name : RemoveExtension(name));
    // Files of the same name in different folders stay as duplicates.
    return names;
}

PathUtils::Texts PathUtils::GetDirectorys(const std::string& path, bool isIncludeChildFolder) {
    Texts found;
    for (const std::string& folder : files::FoldersIn(path)) {
        found.push_back(StringHelper::Standard(folder));
        if (!isIncludeChildFolder) continue;
        // Appending right after the folder itself puts each folder ahead of those below it.
        const Texts below = GetDirectorys(folder, true);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

PathUtils::Texts PathUtils::RemovePathWithEnds(Texts paths, const Texts& endsWith) {
    // With no endings nothing is removed.
    std::erase_if(paths, [&](const std::string& path) { return EndsWithAny(path, endsWith); });
    return paths;
}

}  // namespace tamberlode::Vaskel::Framework::Utils
