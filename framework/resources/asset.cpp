#include "framework/resources/asset.h"

#include <utility>

#include "engine/core/log.h"

namespace tamberlode {

void Asset::Unload() {
    asset = nullptr;
    OnUnload();
    assetPath.clear();
}

void Asset::Retain() {
    Update();
    ++references;
}

void Asset::Release() {
    if (--references < 0) log::Error("refCount < 0");
}

bool Asset::Update() {
    if (!isDone()) return true;
    // Taken out first, since a listener may load the same name and so come back here.
    std::exchange(_completed, nullptr)(*this);
    return false;
}

}  // namespace tamberlode
