// Hides its object outside the Developing mode.
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/app/application_manager.h"

namespace tamberlode {

class DevelopingOnly final : public Component {
    void Start() override {
        object().SetActive(ApplicationManager::AppMode() == AppMode::Developing);
    }

    DESCRIBE(DevelopingOnly, Component)
};

}  // namespace tamberlode
