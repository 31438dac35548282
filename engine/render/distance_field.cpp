/*
 * Turns a glyph's outline into a picture of signed distances to its edge. The contours become
 * straight edges in texels, which set the size of the box. Approach then leaves each cell the
 * squared distance to its nearest edge, while Cross notes where the winding number changes. A last
 * sweep over the rows joins the two: the running winding number gives the sign, and the distance
 * gives the level.
 */
#include "engine/render/distance_field.h"

#include "engine/core/errors.h"

namespace tamberlode {
namespace {

constexpr float kMaxEms = 4;

struct Edge {
    Vector2 from;
    Vector2 to;
};

// Texel (x, y) has its centre at those coordinates, and rows run upward.
struct Grid {
    int width;
    int height;
    std::vector<float> cells;

    float* row(int y) { return &cells[static_cast<std::size_t>(y) * width]; }
};

std::vector<Edge> EdgesOf(const Glyph& glyph) {
    std::vector<Edge> edges;
    for (const auto& contour : glyph.font->Contours(glyph.index)) {
        // Starting from the last point closes the contour.
        Vector2 from = contour.back();
        for (const Vector2 to : contour) {
            // Approach divides by an edge's squared length, so edges without length must not get
            // in.
            if (to != from) {
                edges.push_back(
                    {from * DistanceField::kTexelsPerEm, to * DistanceField::kTexelsPerEm});
            }
            from = to;
        }
    }
    return edges;
}

// Needs at least one edge. Looking only at the `to` ends is enough, because in closed contours
// each `from` is also the `to` of another edge.
Rect WholeTexelsAround(const std::vector<Edge>& edges, float margin) {
    Vector2 min = edges.front().from;
    Vector2 max = min;
    for (const Edge& edge : edges) {
        min = {std::min(min.x, edge.to.x), std::min(min.y, edge.to.y)};
        max = {std::max(max.x, edge.to.x), std::max(max.y, edge.to.y)};
    }
    return Rect::Between({std::floor(min.x - margin), std::floor(min.y - margin)},
                         {std::ceil(max.x + margin), std::ceil(max.y + margin)});
}

// Lowers each cell within reach of the edge to its squared distance from it.
void Approach(Grid& grid, Edge edge, float reach) {
    // The cells an edge can affect, end excluded and clipped to the grid. Ends at 20 and 24 with a
    // reach of 10 give cells 11 to 34.
    const auto span = [reach](float a, float b, int cells) {
        return std::pair(std::max(Truncate(std::min(a, b) - reach) + 1, 0),
                         std::min(Truncate(std::max(a, b) + reach) + 1, cells));
    };
    const auto [left, right] = span(edge.from.x, edge.to.x, grid.width);
    const auto [bottom, top] = span(edge.from.y, edge.to.y, grid.height);
    const Vector2 along = edge.to - edge.from;
    const Vector2 toFraction = along / along.Dot(along);
    for (int y = bottom; y < top; ++y) {
        float* row = grid.row(y);
        for (int x = left; x < right; ++x) {
            const Vector2 away = Vector2{static_cast<float>(x), static_cast<float>(y)} - edge.from;
            // The clamp makes an end of the edge the nearest point when the texel lies beyond it.
            // For an edge from (0, 0) to (4, 0) and a texel at (6, 3), the fraction 1.5 becomes 1,
            // leaving (2, 3) and a square of 13.
            const Vector2 rest = away - along * Clamp01(away.Dot(toFraction));
            row[x] = std::min(row[x], rest.Dot(rest));
        }
    }
}

// Marks where, from left to right, the winding number of each row changes.
void Cross(Grid& windings, Edge edge) {
    // Rounding both ends up counts a row through a shared corner once: an edge from 1.2 to 3 takes
    // row 2, and the next, from 3 to 4.5, takes rows 3 and 4. A level edge takes none, so the
    // division below never meets a zero height.
    const int bottom = Truncate(std::ceil(std::min(edge.from.y, edge.to.y)));
    const int top = Truncate(std::ceil(std::max(edge.from.y, edge.to.y)));
    for (int y = bottom; y < top; ++y) {
        const float t = (static_cast<float>(y) - edge.from.y) / (edge.to.y - edge.from.y);
        const int x = Truncate(std::ceil(Lerp(edge.from.x, edge.to.x, t)));
        windings.row(y)[x] += edge.to.y > edge.from.y ? 1 : -1;
    }
}

}  // namespace

std::optional<DistanceField> DistanceField::Of(const Glyph& glyph) {
    std::vector<Edge> edges = EdgesOf(glyph);
    if (edges.empty()) return std::nullopt;

    // Emboldening moves the edge outward, so the box and the search must reach that much further.
    const float growth = Clamp01(glyph.font->emboldening) * kTexelsPerEm;
    const float reach = kReach + growth;
    const Rect box = WholeTexelsAround(edges, reach);
    // Written as a negated test so that a NaN size is refused too.
    if (!(box.width <= kMaxEms * kTexelsPerEm && box.height <= kMaxEms * kTexelsPerEm)) {
        throw RangeError("A glyph of the font " + glyph.font->name + " is too large");
    }
    Bitmap texels(Truncate(box.width), Truncate(box.height));
    const std::size_t count = texels.pixels().size();
    // Cells that no edge comes near keep the full reach, which ends as level 0 outside the glyph.
    Grid squares{texels.width(), texels.height(), std::vector(count, reach * reach)};
    Grid windings{texels.width(), texels.height(), std::vector(count, 0.0f)};

    // Shifting the edges by this puts the texel centres on whole coordinates, as Grid expects.
    const Vector2 firstCenter = box.min() + Vector2{0.5f, 0.5f};
    for (Edge& edge : edges) edge = {edge.from - firstCenter, edge.to - firstCenter};
    for (const Edge& edge : edges) {
        Approach(squares, edge, reach);
        Cross(windings, edge);
    }

    Pixel* texel = texels.pixels().data();
    // The bitmap's rows run from the top and the grid's upward, so the highest row is written
    // first.
    for (int y = texels.height() - 1; y >= 0; --y) {
        float winding = 0;
        for (int x = 0; x < texels.width(); ++x) {
            winding += windings.row(y)[x];
            // Any nonzero winding counts as inside, so overlapping contours of one direction leave
            // no hole. Without growth, 5 texels inside gives 0.5 + 5 / 20 = 0.75, stored as 191.
            const float inside = std::sqrt(squares.row(y)[x]) * (winding != 0 ? 1 : -1) + growth;
            const auto level =
                static_cast<std::uint8_t>(Clamp01(0.5f + inside / (2 * kReach)) * 255 + 0.5f);
            *texel++ = {level, level, level, level};
        }
    }
    return DistanceField{std::move(texels),
                         Rect::Between(box.min() / kTexelsPerEm, box.max() / kTexelsPerEm)};
}

}  // namespace tamberlode
