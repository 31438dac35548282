#pragma once

#include <string>
#include <vector>

namespace tamberlode::pack {

// Runs a program from the PATH, without a shell, and gives what it printed. Its complaints go to
// the standard error, and a failure is thrown.
std::string RunTool(std::vector<std::string> command);

}  // namespace tamberlode::pack
