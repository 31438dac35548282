// Keeps its object facing the viewer while its parents turn, so that the number of a killing blow
// can still be read while the card flips over.
#pragma once

#include "engine/scene/scene_object.h"

namespace tamberlode {

class KeepUpright final : public Component {
    void LateUpdate() override {
        if (!object().children().empty()) transform().SetRotation({});
    }

    DESCRIBE(KeepUpright, Component)
};

}  // namespace tamberlode
