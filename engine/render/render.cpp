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

enum class Plane { Beneath, World, Above };

Plane PlaneOf(const Drawable& drawable) {
    if (!drawable.isOverlay()) return Plane::World;
    return drawable.sortingLayer < 0 ? Plane::Beneath : Plane::Above;
}

// All that lives and dies with a context.
struct Studio {
    Gpu gpu;
    TextureStore textures{gpu};
    DrawList list;
    DrawList shown;  // empty while nothing on the screen can be relied on
    std::vector<Camera*> cameras;
    std::vector<std::pair<Drawable*, Plane>> running;
    std::vector<Queued> queue;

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

std::unique_ptr<Studio>& studio() {
    static auto& present = *new std::unique_ptr<Studio>;
    return present;
}

Statistics lastDrawn;

}  // namespace

void Prepare() {
    if (!studio()) studio() = std::make_unique<Studio>();
    Studio& now = *studio();
    // A software driver compiles the shader anew for each way of drawing: here is a sprite's, and
    // that of an opaque texture of its own. The triangles have no area.
    const GpuName whole = now.gpu.CreateWhole(Bitmap(2, 2));
    const Rect all = Rect::Between({}, screen::size());
    DrawList rehearsal;
    rehearsal.BeginPass({.size = screen::size()}, std::nullopt);
    for (const DrawState& state : {DrawState{now.textures.ForPlainColor().texture, all, true},
                                   DrawState{whole, all, false}}) {
        for (Vertex& vertex : rehearsal.Add(state, 3)) vertex = {.position = {0, 0, 0, 1}};
    }
    now.gpu.Draw(rehearsal);
    now.gpu.Delete(whole);
    now.gpu.TakeSeconds();
    now.list.Clear();
    now.shown.Clear();
}

bool DrawFrame() {
    if (!studio()) studio() = std::make_unique<Studio>();
    Studio& now = *studio();
    const int writesBefore = now.gpu.writes();
    now.textures.FreeStale();
    do {
        now.PaintFrame();
    } while (!now.textures.FinishFrame());
    const int writes = now.gpu.writes() - writesBefore;
    if (writes == 0 && now.list == now.shown) return false;

    lastDrawn = {.framesDrawn = lastDrawn.framesDrawn + 1,
                 .drawCalls = now.gpu.Draw(now.list),
                 .triangles = static_cast<int>(now.list.vertices().size() / 3),
                 .atlasPages = now.textures.atlasPages(),
                 .textureWrites = writes,
                 .driverSeconds = now.gpu.TakeSeconds()};
    std::swap(now.list, now.shown);
    return true;
}

void Invalidate() {
    if (studio()) studio()->shown.Clear();
}

Bitmap Capture() {
    Invalidate();
    DrawFrame();
    // The platform has not shown that frame.
    Invalidate();
    Bitmap picture = studio()->gpu.Read({.size = screen::size()});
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
}

Callback<void(Painter&)>& onPaintTopmost() {
    static auto& callback = *new Callback<void(Painter&)>;
    return callback;
}

}  // namespace tamberlode::render
