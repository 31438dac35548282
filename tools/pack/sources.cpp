/*
 * Lists the files of one kind layer by layer and gathers them in a map by name, so that a later
 * layer's file overwrites an earlier one and the result comes out sorted.
 */
#include "tools/pack/sources.h"

#include <map>

#include "tools/pack/refusal.h"

namespace tamberlode::pack {

std::vector<Source> Sources::Files(const std::string& kind, std::string_view extension) const {
    std::map<std::string, Source> byName;
    for (const Layer& layer : layers) {
        // Starts afresh for each layer: a repeated name is refused within a layer but replaces
        // across layers.
        std::map<std::string, std::string> pathsInLayer;
        for (const SourceFile& file : FilesIn(layer.folder + "/" + kind, extension)) {
            if (const auto [other, isNew] = pathsInLayer.emplace(file.name, file.path); !isNew) {
                throw Refusal({file.path}, "has the same name as " + other->second);
            }
            byName[file.name] = {file,
                                 Format("{0}/{1}/{2}", layer.preparedFolder, kind, file.name)};
        }
    }
    std::vector<Source> files;
    for (const auto& [name, file] : byName) files.push_back(file);
    return files;
}

}  // namespace tamberlode::pack
