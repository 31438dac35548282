/*
 * Keeps one record of the drawing surface, which Resize, SetPixelRatio and SetInsets write and the
 * other functions read afresh on every call.
 */
#include "engine/scene/screen.h"

namespace tamberlode::screen {
namespace {

constexpr float kPointsPerInch = 160;

struct {
    int width = 540;
    int height = 960;
    float dpi = kPointsPerInch;
    Insets insets;
} surface;

}  // namespace

int width() {
    return surface.width;
}

int height() {
    return surface.height;
}

Vector2 size() {
    return {static_cast<float>(surface.width), static_cast<float>(surface.height)};
}

float dpi() {
    return surface.dpi;
}

Rect safeArea() {
    const Insets& insets = surface.insets;
    // Insets count inward from their edges: on 540 by 960, a top inset of 60 leaves y from 0 to
    // 900. The intersection stops negative insets from reaching past the surface.
    return Rect::Between({insets.left, insets.bottom}, size() - Vector2{insets.right, insets.top})
        .Intersection(Rect::Between({}, size()));
}

Vector2 FlipY(Vector2 position) {
    return {position.x, size().y - position.y};
}

void Resize(int width, int height) {
    surface.width = std::max(width, 1);
    surface.height = std::max(height, 1);
}

void SetPixelRatio(float ratio) {
    surface.dpi = kPointsPerInch * ratio;
}

void SetInsets(Insets insets) {
    surface.insets = insets;
}

}  // namespace tamberlode::screen
