#include "kits/helpers/texture_scale.h"

#include <thread>

#include "engine/core/vector.h"
#include "engine/render/texture.h"
#include "engine/services/device.h"

namespace tamberlode {
namespace {

// Beyond the edge it is the edge, which is all that a source one pixel wide or high has.
Color PixelAt(const Bitmap& source, int x, int y) {
    return source.Get(std::min(x, source.width() - 1), std::min(y, source.height() - 1));
}

Color Nearest(const Bitmap& source, Vector2 place) {
    return PixelAt(source, Truncate(place.x), Truncate(place.y));
}

Color Blended(const Bitmap& source, Vector2 place) {
    const int x = Truncate(place.x);
    const int y = Truncate(place.y);
    const auto along = [&](int row) {
        return LerpUnclamped(PixelAt(source, x, row), PixelAt(source, x + 1, row), place.x - x);
    };
    return LerpUnclamped(along(y), along(y + 1), place.y - y);
}

// Calls `work` for each row, in one slice of rows for each processor, and waits for all of them.
template <class Work>
void ForEachRow(int rows, const Work& work) {
    const auto runSlice = [&](int first, int end) {
        for (int y = first; y < end; ++y) work(y);
    };
    const int slices = std::clamp(device::info().processorCount, 1, rows);
    const int sliceRows = rows / slices;
    std::vector<std::jthread> workers;
    for (int i = 0; i < slices - 1; ++i) {
        workers.emplace_back(runSlice, i * sliceRows, (i + 1) * sliceRows);
    }
    runSlice((slices - 1) * sliceRows, rows);
}

}  // namespace

void TextureScale::ThreadedScale(Texture& texture, int newWidth, int newHeight, bool useBilinear) {
    Bitmap result(newWidth, newHeight);
    Bitmap source = texture.GetPixels();
    // A texture's rows count from the bottom, and a bitmap's from the top.
    source.FlipRows();

    const auto sample = useBilinear ? &Blended : &Nearest;
    // A blend reaches one pixel further, so it must stop one short.
    const int reach = useBilinear ? 1 : 0;
    const float ratioX = static_cast<float>(source.width() - reach) / newWidth;
    const float ratioY = static_cast<float>(source.height() - reach) / newHeight;
    ForEachRow(newHeight, [&](int y) {
        for (int x = 0; x < newWidth; ++x)
            result.Set(x, y, sample(source, {x * ratioX, y * ratioY}));
    });

    result.FlipRows();
    texture.SetPixels(std::move(result));
}

}  // namespace tamberlode
