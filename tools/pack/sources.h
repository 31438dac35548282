// What a pack is made from: folders laid out like assets/. A file in a later folder takes the place
// of one of the same kind and name in an earlier folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/pack/folder.h"

namespace tamberlode::pack {

struct Source : SourceFile {
    // Where the build has put what it made of this file: a picture's bundle or a sound's clip.
    std::string prepared;
};

struct Sources {
    struct Layer {
        std::string folder;
        std::string preparedFolder;
    };

    std::vector<Layer> layers;

    // `kind` is a folder at the top, such as "scenes". Ordered by name.
    std::vector<Source> Files(const std::string& kind, std::string_view extension) const;
};

}  // namespace tamberlode::pack
