// Whatever the packer refuses, it says where: "assets/scenes/Menu.yaml:12: the reason".
#pragma once

#include <string>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace tamberlode::pack {

struct Place {
    std::string file;
    int line = 0;  // from 1; 0 for the file as a whole

    std::string text() const { return line > 0 ? Format("{0}:{1}", file, line) : file; }
};

struct Refusal : Error {
    Refusal(const Place& place, const std::string& reason) : Error(place.text() + ": " + reason) {}
};

}  // namespace tamberlode::pack
