// Keeps its object across scene loads.
#pragma once

#include "engine/scene/scene_object.h"

namespace tamberlode {

class SingleInstance : public Component {
protected:
    void Start() override { object().KeepAcrossScenes(); }

    DESCRIBE(SingleInstance, Component)
};

}  // namespace tamberlode
