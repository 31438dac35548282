// All that one frame draws, as plain values: two lists that are equal give the same picture from
// the same textures. A list keeps its memory when it is cleared.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/rect.h"
#include "engine/render/bitmap.h"

namespace tamberlode {

// OpenGL's name for a texture or a buffer.
using GpuName = unsigned;

// Its colour is `color * clamp(texel * ramp.x + ramp.y)`. That one rule serves pictures, plain
// colour and distance fields, so they need one shader and can share a draw call.
struct Vertex {
    static constexpr Vector2 kPicture{1, 0};
    static constexpr Vector2 kPlain{0, 1};

    Vector4 position;  // projected
    Vector2 uv;
    Vector2 ramp;
    Pixel color;  // premultiplied
};

// What cannot change within a draw call.
struct DrawState {
    GpuName texture = 0;
    Rect clip;
    bool blended = true;
    bool solid = false;  // writes depth and has no back

    bool operator==(const DrawState&) const = default;
};

struct Batch {
    DrawState state;
    int firstVertex = 0;
    int vertexCount = 0;

    bool operator==(const Batch&) const = default;
};

// Where a camera or the overlays draw.
struct Target {
    GpuName framebuffer = 0;
    GpuName texture = 0;
    GpuName depthBuffer = 0;
    Vector2 size;

    bool operator==(const Target&) const = default;
};

struct Pass {
    Target target;
    std::optional<Color> background;
    int firstBatch = 0;
    int batchCount = 0;

    bool operator==(const Pass&) const = default;
};

class DrawList {
public:
    void Clear();
    void BeginPass(const Target& target, std::optional<Color> background);

    // Room for that many corners of triangles, good until the next call. They join the last batch
    // if their state is the same, unless they are to stand `alone`.
    std::span<Vertex> Add(const DrawState& state, int count, bool alone = false);

    std::span<const Pass> passes() const { return _passes; }
    std::span<const Batch> BatchesOf(const Pass& pass) const;
    std::span<const Vertex> vertices() const { return {_vertices.data(), _vertexCount}; }

    bool operator==(const DrawList& other) const;

    // Where this list's picture on a screen of `size` may differ from that of `earlier`, in
    // whole pixels from the lower left. None when more than the corners' places and colours
    // differ, or anything that is drawn into a texture: then all of it may.
    std::optional<Rect> ChangeSince(const DrawList& earlier, Vector2 size) const;

private:
    std::vector<Pass> _passes;
    std::vector<Batch> _batches;
    std::vector<Vertex> _vertices;  // never shrinks, so that no frame pays to fill it with zeros
    std::size_t _vertexCount = 0;
};

}  // namespace tamberlode
