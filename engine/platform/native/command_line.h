// The options that all programs share, and the way that they all end: what goes wrong is one
// message on standard error and a status other than 0.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/services/launch.h"

namespace tamberlode {

// An option of one program, such as "--frames". That of a bool takes no value.
struct OwnOption {
    std::string name;
    std::string help;
    std::variant<bool*, int*, std::string*> value;
};

struct Program {
    std::string description;
    std::vector<OwnOption> options;

    // Reads the command line and hands it to `body`. Answers the process's exit status.
    int Run(int argc, const char* const* argv, const std::function<int(LaunchOptions)>& body) const;
};

}  // namespace tamberlode
