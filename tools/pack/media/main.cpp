// The slow half of packing. The build runs it only for what has changed, and it leaves small
// bundles for tamberlode-pack to gather:
//
//     tamberlode-media picture OUT SVG
//     tamberlode-media fonts OUT FOLDER...
#include <cstdio>

#include "engine/core/type_of.h"
#include "engine/render/font.h"
#include "engine/render/sprite.h"
#include "tools/pack/folder.h"
#include "tools/pack/media/fonts.h"
#include "tools/pack/media/picture.h"

namespace tamberlode::pack {
namespace {

std::vector<StoredObject> Make(const std::vector<std::string>& words) {
    if (words.size() == 3 && words[0] == "picture") return DrawPicture(words[2]);
    if (words.size() >= 3 && words[0] == "fonts") {
        return CutFonts({words.begin() + 2, words.end()}, words[1] + ".ttf");
    }
    throw Error("usage: tamberlode-media picture OUT SVG | fonts OUT FOLDER...");
}

}  // namespace
}  // namespace tamberlode::pack

int main(int argc, char** argv) try {
    using namespace tamberlode;
    types::Register<Texture, Sprite, Font>("engine");
    const std::vector<StoredObject> objects = pack::Make({argv + 1, argv + argc});
    pack::WriteIfChanged(argv[2], EncodeBundle(objects));
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
