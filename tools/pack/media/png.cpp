/*
 * Rewrites a PNG with a palette when ToPalette finds one that is good enough, and otherwise hands
 * back the bytes it was given. The picture is decoded, its colours are reduced, and the file is
 * put together chunk by chunk with libdeflate doing the compression and checksums.
 */
#include "tools/pack/media/png.h"

#include <libdeflate.h>

#include <memory>

#include "tools/pack/media/big_endian.h"
#include "tools/pack/media/palette.h"

namespace tamberlode::pack {
namespace {

constexpr int kBestCompression = 12;
constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
// Eight bits a pixel, from a palette, not interlaced.
constexpr char kPalettedFormat[] = {8, 3, 0, 0, 0};
constexpr char kUnfilteredRow = 0;

std::string Compress(std::string_view bytes) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(kBestCompression), &libdeflate_free_compressor);
    // Room for the worst case, so the compressor cannot run out of it; the string is then cut to
    // the size really used.
    std::string packed(libdeflate_zlib_compress_bound(compressor.get(), bytes.size()), 0);
    packed.resize(libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(),
                                           packed.data(), packed.size()));
    return packed;
}

std::string Chunk(const char* kind, const std::string& data) {
    const std::string body = kind + data;
    // The checksum covers the kind and the data but not the length in front.
    return BigEndian(data.size()) + body + BigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

// The number of indices must be a multiple of the width, or the row loop would step past the end.
// Each row starts with its filter byte, so a picture of 3 by 2 gives 2 * (1 + 3) = 8 bytes before
// compression. Alphas go into a chunk of their own, in the order of the colours.
std::string Encode(const Paletted& picture, int width, int height) {
    std::string colours;
    std::string alphas;
    for (const Pixel colour : picture.colours) {
        colours += BigEndian(colour.r << 16 | colour.g << 8 | colour.b, 3);
        alphas += static_cast<char>(colour.a);
    }
    std::string rows;
    for (auto row = picture.indices.begin(); row != picture.indices.end(); row += width) {
        rows += kUnfilteredRow;
        rows.append(row, row + width);
    }
    const std::string format(kPalettedFormat, sizeof kPalettedFormat);
    return std::string(kSignature) + Chunk("IHDR", BigEndian(width) + BigEndian(height) + format) +
           Chunk("PLTE", colours) + Chunk("tRNS", alphas) + Chunk("IDAT", Compress(rows)) +
           Chunk("IEND", "");
}

}  // namespace

std::string ShrinkPng(const std::string& png) {
    const Bitmap bitmap = Bitmap::Decode(png);
    const std::optional<Paletted> paletted = ToPalette(bitmap.pixels());
    return paletted ? Encode(*paletted, bitmap.width(), bitmap.height()) : png;
}

}  // namespace tamberlode::pack
