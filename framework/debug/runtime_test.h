// An empty component, to hang an experiment on.
#pragma once

#include "engine/scene/component.h"

namespace tamberlode {

class RuntimeTest : public Component {
    DESCRIBE(RuntimeTest, Component)
};

}  // namespace tamberlode
