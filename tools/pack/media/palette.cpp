/*
 * Reduces a picture to at most 256 colours, or gives up when the loss would be visible. Equal
 * pixels are first merged into weighted shades, which are cut into boxes; the boxes' means are the
 * first centres, and several rounds of refinement move them. The centres are then rounded to real
 * colours, and the error is measured against those. Wholly clear pixels take no part in this and
 * always get index 0.
 */
#include "tools/pack/media/palette.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>

namespace tamberlode::pack {
namespace {

constexpr std::size_t kPaletteSize = 256;
constexpr int kRefinements = 8;
// The root mean square of what a visible pixel's channels are off by, in levels of 255.
constexpr double kVisibleError = 1.5;

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

// Premultiplied, so that a colour matters as much as it shows.
using Point = std::array<double, kChannels>;

// One distinct colour, with the number of pixels that have it. The packed form is the pixel's own
// four bytes and serves as the key for finding its index again.
struct Shade {
    Point point;
    double count = 0;
    std::uint32_t packed = 0;
};

// A red of 200 at an alpha of 51 is one fifth opaque and becomes 40, while alpha itself stays 51.
// Faint colours thus lie close together.
Point ToPoint(Pixel pixel) {
    const double opacity = pixel.a / 255.0;
    return {pixel.r * opacity, pixel.g * opacity, pixel.b * opacity, pixel.a * 1.0};
}

// Undoes ToPoint: 40 * 255 / 51 is 200 again. The alpha must not be zero, which holds for means of
// visible shades, as each has an alpha of at least 1.
Pixel ToPixel(const Point& point) {
    const auto level = [](double value) -> std::uint8_t { return std::lround(value); };
    const auto straight = [&](int c) { return level(point[c] * 255 / point[kAlpha]); };
    return {straight(0), straight(1), straight(2), level(point[kAlpha])};
}

double SquaredDistance(const Point& from, const Point& to) {
    double sum = 0;
    for (int c = 0; c < kChannels; ++c) sum += (from[c] - to[c]) * (from[c] - to[c]);
    return sum;
}

// Running sums from which mean and spread follow without a second pass. The spread is the sum of
// squared distances from the mean: for 10 and 14, once each, it is 296 - 24 * 24 / 2 = 8. Both
// divide by the count, so they mean something only after a shade was added.
struct Cluster {
    void Add(const Shade& shade) {
        count += shade.count;
        for (int c = 0; c < kChannels; ++c) {
            sums[c] += shade.point[c] * shade.count;
            squares[c] += shade.point[c] * shade.point[c] * shade.count;
        }
    }
    Point mean() const {
        return {sums[0] / count, sums[1] / count, sums[2] / count, sums[3] / count};
    }
    double spread(int c) const { return squares[c] - sums[c] * sums[c] / count; }

    double count = 0;
    Point sums{};
    Point squares{};
};

// Cuts the box of shades that is most spread out in two, until there are enough boxes.
std::vector<Point> CutIntoBoxes(std::span<Shade> shades, std::size_t wanted) {
    struct Box {
        std::span<Shade> shades;
        Point mean;
        int channel;
    };
    // Sorted from the greatest spread down, so the first box is the next to cut.
    std::multimap<double, Box, std::greater<>> bySpread;
    const auto add = [&](std::span<Shade> inside) {
        Cluster cluster;
        for (const Shade& shade : inside) cluster.Add(shade);
        int widest = 0;
        for (int c = 1; c < kChannels; ++c) {
            if (cluster.spread(c) > cluster.spread(widest)) widest = c;
        }
        // With no shades the spreads above are not numbers and every comparison is false. Such a
        // box is dropped here, so a wholly clear picture ends up with no centres.
        if (!inside.empty()) {
            bySpread.emplace(cluster.spread(widest), Box{inside, cluster.mean(), widest});
        }
    };
    add(shades);
    constexpr double kNoSpread = 0.01;
    while (!bySpread.empty() && bySpread.size() < wanted && bySpread.begin()->first > kNoSpread) {
        const Box box = bySpread.extract(bySpread.begin()).mapped();
        // Reorders shades only inside this box, so the spans of the other boxes stay valid. The
        // caller's vector does change its order.
        const auto middle = std::partition(box.shades.begin(), box.shades.end(), [&](Shade& shade) {
            return shade.point[box.channel] < box.mean[box.channel];
        });
        add({box.shades.begin(), middle});
        add({middle, box.shades.end()});
    }
    std::vector<Point> centres;
    for (const auto& [spread, box] : bySpread) centres.push_back(box.mean);
    return centres;
}

// There must be at least one centre. The callers ask only for visible shades, and a single one of
// those already yields a box.
std::size_t Nearest(const std::vector<Point>& centres, const Point& point) {
    const auto distance = [&](const Point& centre) { return SquaredDistance(centre, point); };
    return std::ranges::min_element(centres, {}, distance) - centres.begin();
}

// Moves each centre to the middle of the shades that are nearest to it.
void Refine(std::vector<Point>& centres, const std::vector<Shade>& shades) {
    std::vector<Cluster> clusters(centres.size());
    for (const Shade& shade : shades) clusters[Nearest(centres, shade.point)].Add(shade);
    for (std::size_t i = 0; i < centres.size(); ++i) {
        // A centre that attracted no shade stays where it is, as it has no mean.
        if (clusters[i].count > 0) centres[i] = clusters[i].mean();
    }
}

std::vector<Shade> VisibleShades(std::span<const Pixel> pixels) {
    std::map<std::uint32_t, int> counts;
    for (const Pixel pixel : pixels) {
        if (pixel.a > 0) ++counts[std::bit_cast<std::uint32_t>(pixel)];
    }
    std::vector<Shade> shades;
    for (const auto& [packed, count] : counts) {
        shades.push_back({ToPoint(std::bit_cast<Pixel>(packed)), count * 1.0, packed});
    }
    return shades;
}

}  // namespace

std::optional<Paletted> ToPalette(std::span<const Pixel> pixels) {
    std::vector<Shade> shades = VisibleShades(pixels);
    // One colour fewer than the palette holds, to leave room for the clear one.
    std::vector<Point> centres = CutIntoBoxes(shades, kPaletteSize - 1);
    for (int round = 0; round < kRefinements; ++round) Refine(centres, shades);

    // The first colour is kept for what is wholly clear.
    Paletted result{.colours = {Pixel()}};
    // Centres move to the rounded colours that are stored, so that the indices and the error below
    // are about what will be seen.
    for (Point& centre : centres) centre = ToPoint(result.colours.emplace_back(ToPixel(centre)));

    std::map<std::uint32_t, std::uint8_t> indexOf;
    double error = 0;
    double count = 0;
    for (const Shade& shade : shades) {
        const std::size_t nearest = Nearest(centres, shade.point);
        // Shifted by one past the clear colour. With at most 255 centres the highest index is 255,
        // which still fits a byte.
        indexOf[shade.packed] = nearest + 1;
        error += SquaredDistance(centres[nearest], shade.point) * shade.count;
        count += shade.count;
    }
    // The error is summed over channels and pixels, so the limit is 1.5 * 1.5 * 4 = 9 for each
    // visible pixel, or 900 for a hundred of them. Without visible pixels both sides are 0 and the
    // palette is accepted.
    if (error > kVisibleError * kVisibleError * kChannels * count) return std::nullopt;

    for (const Pixel pixel : pixels) {
        result.indices.push_back(pixel.a > 0 ? indexOf[std::bit_cast<std::uint32_t>(pixel)] : 0);
    }
    return result;
}

}  // namespace tamberlode::pack
