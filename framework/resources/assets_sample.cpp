/*
 * Plays the two loads one after the other in a routine that Start begins. Each copy shown carries
 * its own handle, which is released when the copy is destroyed.
 */
#include "framework/resources/assets_sample.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "framework/resources/asset_owners.h"
#include "framework/resources/resources_manager.h"

namespace tamberlode {
namespace {

constexpr float kFirstShowing = 10;
// Counted from the first showing, so the first copy is due to go about a second (11 - 10) before
// the template is loaded again.
constexpr float kUntilSecondShowing = 11;
constexpr float kSecondShowing = 3;

void ShowFor(const std::shared_ptr<Asset>& handle, float seconds) {
    const auto prefab = handle->As<Template>();
    if (!prefab) return;
    SceneObject& copy = Instantiate(prefab->root());
    ReleaseAssetOnDestroy::Register(copy, handle);
    Destroy(copy, seconds);
}

}  // namespace

void AssetsTest::Start() {
    if (!ResourcesManager::Initialize()) log::Error("Assets.Initialize falied.");
    StartRoutine(LoadBothWays());
}

Routine AssetsTest::LoadBothWays() {
    const auto handle = ResourcesManager::LoadAsync<Template>(assetPath);
    co_await WaitUntilDone(handle);
    ShowFor(handle, kFirstShowing);
    co_await Seconds{kUntilSecondShowing};
    ShowFor(ResourcesManager::Load<Template>(assetPath), kSecondShowing);
}

}  // namespace tamberlode
