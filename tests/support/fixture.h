#pragma once

#include <string>

namespace tamberlode {

// The streaming-assets folder that pack_fixture (cmake/packing.cmake) has made of tests/<folder>.
std::string FixtureFolder(const std::string& folder);

}  // namespace tamberlode
