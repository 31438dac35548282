#include "engine/render/draw_list.h"

#include <cstring>

namespace tamberlode {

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

bool DrawList::operator==(const DrawList& other) const {
    static_assert(sizeof(Vertex) == 8 * sizeof(float) + sizeof(Pixel), "padding would be compared");
    return _passes == other._passes && _batches == other._batches &&
           (_vertexCount == 0 ||
            std::memcmp(_vertices.data(), other._vertices.data(), vertices().size_bytes()) == 0);
}

}  // namespace tamberlode
