/*
 * Lists source files in a repeatable order, and writes results only where their bytes differ.
 */
#include "tools/pack/folder.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/files.h"

namespace tamberlode::pack {

std::vector<SourceFile> FilesIn(const std::string& folder, std::string_view extension) {
    std::vector<SourceFile> found;
    if (!std::filesystem::is_directory(folder)) return found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::path& path = entry.path();
        // The extension includes its dot and must match in case: ".SVG" is not ".svg".
        if (entry.is_regular_file() && path.extension() == extension) {
            // "art/icons/door.svg" gives the name "door" and the folder "icons".
            found.push_back({path, path.stem(), path.parent_path().filename()});
        }
    }
    // The order of a directory walk is unspecified and may differ between machines.
    std::ranges::sort(found, {}, &SourceFile::path);
    return found;
}

void WriteIfChanged(const std::string& path, std::string_view bytes) {
    if (!files::Exists(path) || files::Read(path) != bytes) files::Replace(path, bytes);
}

}  // namespace tamberlode::pack
