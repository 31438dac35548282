#include "engine/render/render.h"

#include <tuple>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/render/texture_store.h"
#include "engine/scene/screen.h"

namespace tamberlode::render {
namespace {

// A drawable's place in the line of one pass.
struct Queued {
    bool blended;
    int layer;
    int order;
    float nearness;
    std::int64_t age;
    Drawable* drawable;
    Matrix toWorld;

    auto rank() const { return std::tie(blended, layer, order, nearness, age); }
};

// Sorting needs numbers that can be compared.
float Orderly(float number) {
    return std::isnan(number) ? 0 : number;
}

Matrix ScreenProjection() {
    return Matrix::Place({-1, -1, 0}, {}, {2 / screen::size().x, 2 / screen::size().y, 0});
}

bool IsEmpty(const Rect& rect) {
    return !(rect.width > 0 && rect.height > 0);
}

enum class Plane { Beneath, World, Above };

Plane PlaneOf(const Drawable& drawable) {
    if (!drawable.isOverlay()) return Plane::World;
    return drawable.sortingLayer < 0 ? Plane::Beneath : Plane::Above;
}

Statistics lastDrawn;
bool isScreenKept = false;

// All that lives and dies with a context.
struct Studio {
    Gpu gpu;
    TextureStore textures{gpu};
    DrawList list;
    // The picture is kept here, so that a frame need draw only where it differs from the last:
    // on the screen itself, when that keeps it.
    Target canvas;
    DrawList shown;  // in the canvas; empty while nothing there can be relied on
    bool isOnScreen = false;
    DrawList copy;  // puts the canvas on the screen
    std::vector<Camera*> cameras;
    std::vector<std::pair<Drawable*, Plane>> running;
    std::vector<Queued> queue;

    // Answers how many textures it has written to.
    int Paint();
    // Makes the canvas as large as the screen, and the screen itself if it can be.
    void Fit();
    // Draws the painted list into the canvas, where it differs from what is there.
    void Update(int writes);
    void Show();

    void PaintFrame();
    void PaintScreen(Plane plane);
    // The camera is for the world only.
    void PaintDrawables(Painter& painter, Plane plane, const Camera* camera = nullptr);
};

void Studio::PaintFrame() {
    list.Clear();

    running.clear();
    Drawable::ForEach([&](Drawable& drawable) {
        if (drawable.isRunning()) running.emplace_back(&drawable, PlaneOf(drawable));
    });
    cameras.clear();
    Camera::ForEach([&](Camera& camera) {
        if (camera.isRunning()) cameras.push_back(&camera);
    });
    std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        return std::tuple(!a->targetTexture, Orderly(a->depth), a->id()) <
               std::tuple(!b->targetTexture, Orderly(b->depth), b->id());
    });

    // What the last frame left on the screen must not show through, whatever the cameras say.
    const Target screen{.size = screen::size()};
    std::optional<Color> firstBackground = colors::kBlack;
    for (const Camera* camera : cameras) {
        const auto& texture = camera->targetTexture;
        const auto otherwise =
            texture ? std::nullopt : std::exchange(firstBackground, std::nullopt);
        list.BeginPass(texture ? textures.TargetOf(*texture) : screen,
                       camera->clears ? camera->backgroundColor : otherwise);
        if (otherwise) PaintScreen(Plane::Beneath);
        Painter painter(list, textures, camera->viewProjection(), camera->pixelSize());
        PaintDrawables(painter, Plane::World, camera);
    }

    list.BeginPass(screen, firstBackground);
    if (firstBackground) PaintScreen(Plane::Beneath);
    PaintScreen(Plane::Above);
}

void Studio::PaintScreen(Plane plane) {
    Painter painter(list, textures, ScreenProjection(), screen::size());
    PaintDrawables(painter, plane);
    if (plane != Plane::Above) return;
    painter.Place({});
    Guard("painting", [&] { onPaintTopmost()(painter); });
}

void Studio::PaintDrawables(Painter& painter, Plane plane, const Camera* camera) {
    const Vector3 ahead = camera ? camera->transform().forward() : Vector3{};
    queue.clear();
    for (const auto& [drawable, itsPlane] : running) {
        if (itsPlane != plane) continue;
        if (camera && !drawable->object().IsInLayers(camera->cullingMask)) continue;
        const Matrix toWorld = drawable->transform().matrix();
        queue.push_back({!drawable->isOpaque(), drawable->sortingLayer, drawable->sortingOrder,
                         Orderly(-ahead.Dot(toWorld.Point({}))), drawable->id(), drawable,
                         toWorld});
    }
    std::sort(queue.begin(), queue.end(),
              [](const Queued& a, const Queued& b) { return a.rank() < b.rank(); });

    const Rect unclipped = painter.clip();
    for (const Queued& queued : queue) {
        painter.Place(queued.toWorld);
        Guard("painting", [&] { queued.drawable->Paint(painter); });
        painter.SetClip(unclipped);
    }
}

int Studio::Paint() {
    const int writesBefore = gpu.writes();
    textures.FreeStale();
    do {
        PaintFrame();
    } while (!textures.FinishFrame());
    return gpu.writes() - writesBefore;
}

void Studio::Fit() {
    const Vector2 size = screen::size();
    const bool isOwn = !isScreenKept;
    if (canvas.size == size && (canvas.framebuffer != 0) == isOwn) return;
    if (canvas.framebuffer != 0) gpu.Delete(canvas);
    canvas =
        isOwn ? gpu.CreateTarget(Truncate(size.x), Truncate(size.y), true) : Target{.size = size};
    shown.Clear();
}

void Studio::Update(int writes) {
    Fit();
    const Vector2 size = screen::size();
    const Rect all = Rect::Between({}, size);
    const std::optional<Rect> change =
        writes == 0 ? list.ChangeSince(shown, size) : std::optional<Rect>();
    const Gpu::Canvas into{canvas, change.value_or(all)};
    lastDrawn = {.framesDrawn = lastDrawn.framesDrawn + 1,
                 .drawCalls = IsEmpty(into.changed) ? 0 : gpu.Draw(list, &into),
                 .triangles = static_cast<int>(list.vertices().size() / 3),
                 .atlasPages = textures.atlasPages(),
                 .textureWrites = writes,
                 .changed = into.changed};
    std::swap(list, shown);
    if (!IsEmpty(into.changed)) isOnScreen = false;
}

void Studio::Show() {
    isOnScreen = true;
    if (canvas.framebuffer == 0) return;
    const Rect all = Rect::Between({}, canvas.size);
    copy.Clear();
    copy.BeginPass({.size = canvas.size}, std::nullopt);
    constexpr Pixel kAsItIs{UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX};
    constexpr Vector2 square[] = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};
    const std::span<Vertex> corners =
        copy.Add({canvas.texture, all, false}, static_cast<int>(std::size(square)));
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 uv = square[i];
        corners[i] = {{uv.x * 2 - 1, uv.y * 2 - 1, 0, 1}, uv, Vertex::kPicture, kAsItIs};
    }
    lastDrawn.drawCalls += gpu.Draw(copy);
}

std::unique_ptr<Studio>& studio() {
    static auto& present = *new std::unique_ptr<Studio>;
    return present;
}

}  // namespace

void Prepare() {
    if (!studio()) studio() = std::make_unique<Studio>();
    Studio& now = *studio();
    now.Fit();
    // A software driver compiles the shader anew for each way of drawing: here are a sprite's and
    // an opaque texture's into the canvas, and the canvas's onto the screen. The triangles have
    // no area.
    const GpuName whole = now.gpu.CreateWhole(Bitmap(2, 2));
    const Rect all = Rect::Between({}, screen::size());
    const auto rehearse = [&](std::initializer_list<DrawState> states, const Gpu::Canvas* into) {
        DrawList rehearsal;
        rehearsal.BeginPass({.size = screen::size()}, std::nullopt);
        for (const DrawState& state : states) {
            for (Vertex& vertex : rehearsal.Add(state, 3)) vertex = {.position = {0, 0, 0, 1}};
        }
        now.gpu.Draw(rehearsal, into);
    };
    const Gpu::Canvas into{now.canvas, all};
    rehearse({{now.textures.ForPlainColor().texture, all, true}, {whole, all, false}}, &into);
    if (now.canvas.framebuffer != 0) rehearse({{now.canvas.texture, all, false}}, nullptr);
    now.gpu.Delete(whole);
    now.gpu.TakeSeconds();
    now.list.Clear();
    now.shown.Clear();
}

bool DrawFrame() {
    if (!studio()) studio() = std::make_unique<Studio>();
    Studio& now = *studio();
    const int writes = now.Paint();
    if (writes == 0 && now.list == now.shown && now.isOnScreen) return false;

    now.Update(writes);
    now.Show();
    lastDrawn.driverSeconds = now.gpu.TakeSeconds();
    return true;
}

void SetScreenKept(bool kept) {
    isScreenKept = kept;
}

void Invalidate() {
    if (studio()) studio()->shown.Clear();
}

Bitmap Capture() {
    if (!studio()) studio() = std::make_unique<Studio>();
    Studio& now = *studio();
    now.Update(now.Paint());
    lastDrawn.driverSeconds = now.gpu.TakeSeconds();
    Bitmap picture = now.gpu.Read(now.canvas);
    for (Pixel& pixel : picture.pixels()) pixel.a = UINT8_MAX;
    return picture;
}

Bitmap ReadBack(const RenderTexture& target) {
    if (!studio()) return {target.width(), target.height()};
    Bitmap picture = studio()->gpu.Read(studio()->textures.TargetOf(target));
    picture.Unpremultiply();
    return picture;
}

const Statistics& statistics() {
    return lastDrawn;
}

void ForgetContext() {
    studio().reset();
    // A context to come says for itself whether its screen keeps its picture.
    isScreenKept = false;
}

Callback<void(Painter&)>& onPaintTopmost() {
    static auto& callback = *new Callback<void(Painter&)>;
    return callback;
}

}  // namespace tamberlode::render
