/*
 * Keeps at least devWidth of the world in view by setting the camera's size each frame, never
 * below the size that the scene gave it.
 */
#include "game/fx/camera_scale.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/screen.h"

namespace tamberlode {

void CameraScale::Start() {
    _camera = Require<Camera>();
    _leastSize = _camera->orthographicSize;

    const Vector2 pixels = screen::size();
    const float width = 2 * _leastSize * pixels.x / pixels.y;
    log::Info("screenHeight = " + ToText(pixels.y));
    log::Info("cameraWidth = " + ToText(width));
    if (width < devWidth) log::Info("new orthographicSize = " + ToText(FittingSize()));
    _camera->orthographicSize = FittingSize();
}

void CameraScale::Update() {
    _camera->orthographicSize = FittingSize();
}

float CameraScale::FittingSize() const {
    const Vector2 pixels = screen::size();
    // The size is half the view's height. At 1000 by 2000 pixels the width needs 6.4 / (0.5 * 2) =
    // 6.4.
    return std::max(_leastSize, devWidth / (pixels.x / pixels.y * 2));
}

}  // namespace tamberlode
