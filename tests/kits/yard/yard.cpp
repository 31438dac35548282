/*
 * Builds the yard's ground in code and says how to launch the yard. YardOptions registers
 * TiledGround before it answers, so the type is known by the time anyone launches with these
 * options.
 */
#include "tests/kits/yard/yard.h"

#include "engine/core/type_of.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene_object.h"
#include "kits/mesh/mesh_creator.h"
#include "tests/support/fixture.h"

namespace tamberlode {

// Gives the renderer beside it a square of tiles, coloured in diagonal turns from a palette.
class TiledGround final : public Component {
public:
    int tiles = 1;
    float tileSize = 1;
    std::vector<Color> palette;

protected:
    void Created() override {
        // Centres the square on the origin: 4 tiles of size 2 run from -4 to 4.
        const float start = -tiles * tileSize / 2;
        const auto mesh =
            MeshCreator::createTileArea(start, start, tileSize, tileSize, tiles, tiles);
        std::vector<std::uint8_t> indices;
        for (int i = 0; i < tiles * tiles; ++i) {
            // Row plus place in the row, so a diagonal shares one colour. With 3 tiles a side and
            // 2 colours, tile 5 gives (1 + 2) % 2 = 1.
            indices.push_back((i / tiles + i % tiles) % palette.size());
        }
        MeshCreator::BeginMesh(mesh);
        MeshCreator::setVerticesColorForTileMesh(palette, indices);
        MeshCreator::EndMesh();
        Require<MeshRenderer>().mesh = mesh;
    }

    DESCRIBE(TiledGround, Component, tiles, tileSize, palette)
};

void RegisterYardTypes() {
    types::Register<TiledGround>("tests");
}

LaunchOptions YardOptions() {
    RegisterYardTypes();
    return {.width = 540, .height = 960, .assetFolder = FixtureFolder("kits/yard")};
}

}  // namespace tamberlode
