// The packer. It knows the classes that are registered when it runs, so the build makes one program
// of it for the game and one for each test fixture (cmake/packing.cmake).
#pragma once

#include <string>

#include "tools/pack/sources.h"

namespace tamberlode::pack {

struct Options {
    Sources sources;
    std::string output;
    std::string platform = "Android";
    std::string viewConstHeader;  // not written when empty
};

// Nothing is written unless all is well. The assets stay among the resources afterwards.
void Pack(const Options& options);

// Gives the exit status, having printed one message for whatever went wrong.
int Main(int argc, char** argv);

}  // namespace tamberlode::pack
