/*
 * Enters the resource components and the logger's mode enumeration into the engine's type
 * registry, all under one module name. A new component that is to be found there needs a place in
 * one of these lists.
 */
#include "framework/resources/types.h"

#include "engine/core/type_of.h"
#include "framework/resources/asset_owners.h"
#include "framework/resources/assets_sample.h"
#include "framework/resources/game_object_manager.h"
#include "framework/resources/game_object_pool.h"
#include "framework/resources/load_manager.h"
#include "framework/resources/pool_object.h"
#include "framework/resources/resources_manager.h"

namespace tamberlode {

void RegisterResourceTypes() {
    constexpr std::string_view kModule = "framework";
    types::Register<ResourcesManager, LoadManager, Logger::LogMode>(kModule);
    types::Register<AssetHandler, ReleaseAssetOnDestroy, AssetsTest>(kModule);
    types::Register<GameObjectManager, GameObjectPoolAutoDestroy, PoolObject>(kModule);
}

}  // namespace tamberlode
