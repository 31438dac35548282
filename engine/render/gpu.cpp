/*
 * Carries out a draw list in OpenGL ES 2, and creates, fills, reads and deletes the textures and
 * targets that such a list names. The constructor sets up the program, the vertex layout and the
 * fixed blending and depth rules, on which later calls depend. Draw uploads the list's vertices in
 * one go; then Begin binds and clears the target of a pass, and Apply sets the state of a batch
 * before its triangles are drawn. Colours stay premultiplied all the way, as the blend function
 * expects.
 */
#include "engine/render/gpu.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <cstddef>

#include "engine/core/errors.h"

namespace tamberlode {
namespace {

constexpr const char* kVertexShader = R"(
attribute vec4 position;
attribute vec4 uvAndRamp;
attribute vec4 color;
varying vec4 sampling;
varying vec4 tint;
void main() {
    gl_Position = position;
    sampling = uvAndRamp;
    tint = color;
})";

// The ramp (1, 0) leaves a texel as it is, while (0, 1) turns any texel into 1, so that the tint
// comes out plain. Clamping before tinting keeps the steep ramp of a distance field from
// overshooting the tint.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec4 sampling;
varying vec4 tint;
void main() {
    vec4 texel = texture2D(picture, sampling.xy);
    gl_FragColor = tint * clamp(texel * sampling.z + sampling.w, 0.0, 1.0);
})";

// An entry's index becomes its attribute location, and its name must match the vertex shader.
// `uvAndRamp` reads four floats from `uv` on, so `ramp` must directly follow `uv` in Vertex.
constexpr struct {
    const char* name;
    GLenum type;
    std::size_t offset;
} kAttributes[] = {{"position", GL_FLOAT, offsetof(Vertex, position)},
                   {"uvAndRamp", GL_FLOAT, offsetof(Vertex, uv)},
                   {"color", GL_UNSIGNED_BYTE, offsetof(Vertex, color)}};

// Adds its lifetime to a total.
class Timed {
public:
    explicit Timed(double& seconds) : _seconds(seconds) {}
    ~Timed() { _seconds += std::chrono::duration<double>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    double& _seconds;
    Clock::time_point _start = Clock::now();
};

// Compile errors are not looked at here: a stage that fails makes linking fail, which the
// constructor checks. Deleting the shader merely marks it, since the program holds on to it while
// it is attached.
void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// Leaves the new texture bound, which DefineLevel and the filter settings in CreateTarget rely on.
GLuint NewTexture(GLint shrinking, GLint wrap) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

void DefineLevel(int level, int width, int height, const Pixel* pixels) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels);
}

// Subtracting 1 flips the lowest set bit and those below it: 64 & 63 is 0, but 96 & 95 leaves 64.
bool IsPowerOfTwo(int number) {
    return (number & (number - 1)) == 0;
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

// Both edges are rounded, and the size is their difference, so clips that share an edge neither
// overlap nor leave a gap. Clips from 0 to 10.4 and from 10.4 to 20 cover pixels 0 to 10 and 10 to
// 20. Rounding the width by itself could break this.
void Scissor(const Rect& clip, const Rect& whole) {
    const auto pixel = [](float position) { return Truncate(std::round(position)); };
    Switch(GL_SCISSOR_TEST, clip != whole);
    glScissor(pixel(clip.x), pixel(clip.y), pixel(clip.max().x) - pixel(clip.x),
              pixel(clip.max().y) - pixel(clip.y));
}

// Nothing outside `within` changes, not even by clearing.
void Begin(const Pass& pass, const Target& target, const Rect& within, bool withDepth) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, Truncate(target.size.x), Truncate(target.size.y));
    const Rect whole = Rect::Between({}, target.size);
    // Must come before the clearing below, because glClear obeys the scissor.
    Scissor(whole.Intersection(within), whole);
    Switch(GL_DEPTH_TEST, withDepth);
    if (withDepth) {
        // The last batch drawn may have switched depth writing off, and then glClear would leave
        // the old depths in place.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (const auto& color = pass.background) {
        // Premultiplied like the pixels drawn over it: red at half opacity clears to (0.5, 0, 0,
        // 0.5).
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void Apply(const DrawState& state, const Target& target, const Rect& within) {
    glBindTexture(GL_TEXTURE_2D, state.texture);
    Switch(GL_BLEND, state.blended);
    Switch(GL_CULL_FACE, state.solid);
    // In a pass with depth, blended batches are still tested against the depths that solid ones
    // left, but add none of their own.
    glDepthMask(state.solid);
    const Rect whole = Rect::Between({}, target.size);
    Scissor(whole.Intersection(state.clip).Intersection(within), whole);
}

}  // namespace

// The one program and the one buffer stay bound for as long as the context lives.
Gpu::Gpu() {
    const Timed timed(_seconds);
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, kVertexShader);
    Attach(program, GL_FRAGMENT_SHADER, kFragmentShader);
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint i = 0; i < std::size(kAttributes); ++i) {
        // Takes effect when the program is linked, so it has to precede glLinkProgram.
        glBindAttribLocation(program, i, kAttributes[i].name);
        glEnableVertexAttribArray(i);
        // The pointer remembers the buffer bound at this moment, so Draw can refill that buffer
        // without describing the layout again. GL_TRUE maps colour bytes from 0 to 255 onto 0 to 1
        // and means nothing for floats.
        glVertexAttribPointer(i, 4, kAttributes[i].type, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<const void*>(kAttributes[i].offset));
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw Error(std::string("OpenGL is not there or refuses the shader. ") + reason);
    }
    glUseProgram(program);
    // The source is added as it is, since its colour already contains its alpha; the usual
    // GL_SRC_ALPHA would apply alpha twice.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSide);
}

GpuName Gpu::CreateBlank(int width, int height) {
    const Timed timed(_seconds);
    ++_writes;
    const GLuint texture = NewTexture(GL_LINEAR, GL_CLAMP_TO_EDGE);
    DefineLevel(0, width, height, nullptr);
    return texture;
}

void Gpu::Write(GpuName texture, int x, int y, const Bitmap& pixels) {
    const Timed timed(_seconds);
    ++_writes;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width(), pixels.height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.pixels().data());
}

// Shrinks a picture until both sides fit the limit: with a limit of 4096, a width of 10000 is
// halved twice, to 2500. Sides that are not both powers of two then get a single level with
// clamped edges.
GpuName Gpu::CreateWhole(Bitmap pixels) {
    while (std::max(pixels.width(), pixels.height()) > _maxTextureSide) pixels = pixels.Halved();
    // WebGL 1 allows neither mipmaps nor repetition otherwise.
    if (!IsPowerOfTwo(pixels.width()) || !IsPowerOfTwo(pixels.height())) {
        const GpuName texture = CreateBlank(pixels.width(), pixels.height());
        Write(texture, 0, 0, pixels);
        return texture;
    }
    // Started only now because CreateBlank and Write, on the path above, time and count
    // themselves; an earlier start would add their time twice.
    const Timed timed(_seconds);
    ++_writes;
    const GLuint texture = NewTexture(GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
    // By hand, since a software driver would compile a shader to do it.
    for (int level = 0;; ++level, pixels = pixels.Halved()) {
        DefineLevel(level, pixels.width(), pixels.height(), pixels.pixels().data());
        // The chain has to reach a single pixel, or OpenGL treats the texture as incomplete and
        // samples black. An 8 by 2 picture needs 8 by 2, 4 by 1, 2 by 1 and 1 by 1.
        if (pixels.pixels().size() == 1) return texture;
    }
}

void Gpu::Delete(GpuName texture) {
    glDeleteTextures(1, &texture);
}

Target Gpu::CreateTarget(int width, int height, bool copiedWhole) {
    Target target{.texture = CreateBlank(width, height),
                  .size = {static_cast<float>(width), static_cast<float>(height)}};
    // These settings reach the right texture because CreateBlank has left it bound.
    if (copiedWhole) {
        // The same picture, and a software driver fetches one texel instead of four.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glGenRenderbuffers(1, &target.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              target.depthBuffer);
    // Storage defined without pixels has undefined contents, so the target is cleared at once. Its
    // depth can wait, since Begin clears that for a pass with solid batches.
    const Pass clearing{target, colors::kClear};
    Begin(clearing, target, Rect::Between({}, target.size), false);
    return target;
}

void Gpu::Delete(const Target& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteRenderbuffers(1, &target.depthBuffer);
    Delete(target.texture);
}

Bitmap Gpu::Read(const Target& target) {
    Bitmap pixels(Truncate(target.size.x), Truncate(target.size.y));
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glReadPixels(0, 0, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.pixels().data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // OpenGL delivers the bottom row first.
    pixels.FlipRows();
    return pixels;
}

int Gpu::Draw(const DrawList& list, const Canvas* canvas) {
    const Timed timed(_seconds);
    // One upload serves all the passes, since a batch's `firstVertex` counts from the start of the
    // whole list.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size_bytes()),
                 list.vertices().data(), GL_STREAM_DRAW);
    int drawCalls = 0;
    for (const Pass& pass : list.passes()) {
        // Framebuffer 0 is the screen. With a canvas, passes for it move to the canvas and touch
        // its changed part alone, while passes into textures are drawn in full. If nothing has
        // changed, the pass is skipped, its clearing included.
        const bool isRedirected = canvas && pass.target.framebuffer == 0;
        const Target& target = isRedirected ? canvas->target : pass.target;
        const Rect within = isRedirected ? canvas->changed : Rect::Between({}, target.size);
        if (!(within.width > 0 && within.height > 0)) continue;
        const std::span<const Batch> batches = list.BatchesOf(pass);
        // Depth is cleared and tested only if some batch is solid, which spares passes of flat
        // pictures that work.
        Begin(pass, target, within,
              std::any_of(batches.begin(), batches.end(),
                          [](const Batch& batch) { return batch.state.solid; }));
        for (const Batch& batch : batches) {
            // A camera cannot see the very picture that it is drawing.
            if (batch.state.texture == pass.target.texture) continue;
            Apply(batch.state, target, within);
            glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
            ++drawCalls;
        }
    }
    return drawCalls;
}

}  // namespace tamberlode
