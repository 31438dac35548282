/*
 * Finds packed test assets beside the running program, whatever the working folder is.
 */
#include "tests/support/fixture.h"

#include <filesystem>

namespace tamberlode {

std::string FixtureFolder(const std::string& folder) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "fixtures" / folder;
}

}  // namespace tamberlode
