/*
 * Makes a uniquely named folder for each object and removes it, with its contents, when the object
 * goes.
 */
#include "tests/support/temp_folder.h"

#include <stdlib.h>

#include <filesystem>

#include "engine/core/errors.h"

namespace tamberlode {

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "tamberlode-XXXXXX") {
    // mkdtemp writes the name it chose over the X's in _path itself.
    if (!mkdtemp(_path.data())) throw FileError("Cannot make " + _path);
}

TempFolder::~TempFolder() {
    // Taking an error code keeps remove_all from reporting failure by an exception, which must not
    // leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace tamberlode
