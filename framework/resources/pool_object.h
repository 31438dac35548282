// A base for components of pooled objects. The hooks are theirs to call: no pool does.
#pragma once

#include "engine/scene/component.h"

namespace tamberlode {

class PoolObject : public Component {
public:
    bool SetActive = true;

    virtual void OnCreate() {}
    virtual void OnFetch() {}
    virtual void OnRecycle() {}
    virtual void OnObjectDestroy() {}

    DESCRIBE(PoolObject, Component, SetActive)
};

}  // namespace tamberlode
