// Widens the view of the orthographic camera on its object until the board fits across the screen,
// at the start and again whenever the screen changes its shape.
#pragma once

#include "engine/render/camera.h"

namespace tamberlode {

class CameraScale final : public Component {
public:
    float devHeight = 9.6f;
    float devWidth = 6.4f;  // the width of the world that must be seen

private:
    void Start() override;
    void Update() override;

    // The camera's size for the present screen.
    float FittingSize() const;

    Ref<Camera> _camera;
    float _leastSize = 0;  // as the scene gives it

    DESCRIBE(CameraScale, Component, devHeight, devWidth)
};

class GameMapScale final : public Component {
    DESCRIBE(GameMapScale, Component)
};

}  // namespace tamberlode
