#include "engine/render/draw_list.h"

#include <cmath>
#include <cstring>

namespace tamberlode {
namespace {

constexpr int kCorners = 3;
// Past the corners' own pixels, for what rounding may add at an edge.
constexpr float kMargin = 1;

// The pixels that changed triangles cover, before and after.
class Reach {
public:
    explicit Reach(Vector2 size) : _size(size) {}

    // False for a corner behind the eye, whose place on the screen is nowhere.
    bool Take(const Vector4& projected) {
        if (!(projected.w > 0)) return false;
        const Vector2 pixel{(projected.x / projected.w + 1) / 2 * _size.x,
                            (projected.y / projected.w + 1) / 2 * _size.y};
        _low = {std::min(_low.x, pixel.x), std::min(_low.y, pixel.y)};
        _high = {std::max(_high.x, pixel.x), std::max(_high.y, pixel.y)};
        return true;
    }

    Rect rect() const {
        if (_low.x > _high.x) return {};
        const Vector2 low{std::floor(_low.x - kMargin), std::floor(_low.y - kMargin)};
        const Vector2 high{std::ceil(_high.x + kMargin), std::ceil(_high.y + kMargin)};
        return Rect::Between({}, _size).Intersection(Rect::Between(low, high));
    }

private:
    Vector2 _size;
    Vector2 _low{INFINITY, INFINITY};
    Vector2 _high{-INFINITY, -INFINITY};
};

}  // namespace

void DrawList::Clear() {
    _passes.clear();
    _batches.clear();
    _vertexCount = 0;
    // Room for a busy screen from the start, so that a frame seldom has to make more.
    _passes.reserve(8);
    _batches.reserve(64);
    _vertices.reserve(1 << 14);
}

void DrawList::BeginPass(const Target& target, std::optional<Color> background) {
    _passes.push_back({target, background, static_cast<int>(_batches.size())});
}

std::span<Vertex> DrawList::Add(const DrawState& state, int count, bool alone) {
    Pass& pass = _passes.back();
    if (alone || pass.batchCount == 0 || _batches.back().state != state) {
        _batches.push_back({state, static_cast<int>(_vertexCount)});
        ++pass.batchCount;
    }
    _batches.back().vertexCount += count;
    _vertexCount += count;
    if (_vertices.size() < _vertexCount) _vertices.resize(_vertexCount * 3 / 2);
    return std::span(_vertices).subspan(_vertexCount - count, count);
}

std::span<const Batch> DrawList::BatchesOf(const Pass& pass) const {
    return std::span(_batches).subspan(pass.firstBatch, pass.batchCount);
}

std::optional<Rect> DrawList::ChangeSince(const DrawList& earlier, Vector2 size) const {
    // Then the triangles are drawn in the same order in the same way, and a pixel that no changed
    // one covers comes out as it was.
    if (_passes != earlier._passes || _batches != earlier._batches) return std::nullopt;
    Reach reach(size);
    for (const Pass& pass : _passes) {
        for (const Batch& batch : BatchesOf(pass)) {
            const int end = batch.firstVertex + batch.vertexCount;
            for (int first = batch.firstVertex; first < end; first += kCorners) {
                const Vertex* now = &_vertices[first];
                const Vertex* before = &earlier._vertices[first];
                if (std::memcmp(now, before, kCorners * sizeof(Vertex)) == 0) continue;
                if (pass.target.framebuffer != 0) return std::nullopt;
                for (int i = 0; i < kCorners; ++i) {
                    if (!reach.Take(now[i].position) || !reach.Take(before[i].position)) {
                        return std::nullopt;
                    }
                }
            }
        }
    }
    return reach.rect();
}

bool DrawList::operator==(const DrawList& other) const {
    static_assert(sizeof(Vertex) == 8 * sizeof(float) + sizeof(Pixel), "padding would be compared");
    return _passes == other._passes && _batches == other._batches &&
           (_vertexCount == 0 ||
            std::memcmp(_vertices.data(), other._vertices.data(), vertices().size_bytes()) == 0);
}

}  // namespace tamberlode
