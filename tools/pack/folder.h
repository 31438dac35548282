#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamberlode::pack {

struct SourceFile {
    std::string path;
    std::string name;    // without its extension
    std::string folder;  // the name of the folder that it is in
};

// The files with that extension (".svg") in and below a folder, ordered by path. A folder that is
// not there has none.
std::vector<SourceFile> FilesIn(const std::string& folder, std::string_view extension);

// Leaves a file alone that already holds these bytes, so that what depends on it is not made again.
void WriteIfChanged(const std::string& path, std::string_view bytes);

}  // namespace tamberlode::pack
