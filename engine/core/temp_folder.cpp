/*
 * Makes a uniquely named folder on construction and deletes its whole tree on destruction.
 */
#include "engine/core/temp_folder.h"

#include <stdlib.h>

#include <filesystem>

#include "engine/core/errors.h"
#include "engine/core/files.h"

namespace tamberlode {

TempFolder::TempFolder(const std::string& parent)
    : _path(parent.empty() ? std::filesystem::temp_directory_path().string() : parent) {
    files::CreateFolder(_path);
    _path += "/tamberlode-XXXXXX";
    // mkdtemp replaces the X's in place, so _path then names the real folder.
    if (!mkdtemp(_path.data())) throw FileError("Cannot make the folder " + _path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace tamberlode
