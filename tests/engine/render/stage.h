// A black screen of 200 x 200, seen by a camera that shows one unit as one pixel.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/render.h"
#include "engine/render/renderers.h"
#include "engine/scene/screen.h"
#include "tests/support/log_spy.h"
#include "tests/support/pictures.h"

namespace tamberlode {

// A test that provokes an error must take it out of the log before it ends, because the destructor
// fails on any problem left there.
class Stage : public testing::Test {
protected:
    static constexpr Color kGreen{0, 1, 0};
    static constexpr Color kBlue{0, 0, 1};

    Stage() {
        screen::Resize(200, 200);
        // This is half the visible height: 2 * 100 units fill 200 pixels.
        camera.orthographicSize = 100;
    }
    ~Stage() override { EXPECT_THAT(log.problems(), testing::IsEmpty()); }

    template <class T>
    static T& Add(Vector3 position = {}, SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create(ClassName<T>(), parent);
        object.transform().offset = position;
        return object.AddComponent<T>();
    }

    static SpriteRenderer& AddSquare(Color color, Vector3 position = {}, float side = 40) {
        auto& square = Add<SpriteRenderer>(position);
        square.sprite = PlainSprite(color);
        square.size = {side, side};
        return square;
    }

    // Draws the scene anew on each call, so it shows changes made just before. It fits the 200 x
    // 200 screen only.
    static Color Center() { return Photograph().Get(100, 100); }

    // Declared before the camera, so it is already listening when the camera is added.
    LogSpy log;
    Camera& camera = Add<Camera>({0, 0, -500});
};

}  // namespace tamberlode
