#include "framework/resources/types.h"

#include "engine/core/type_of.h"
#include "framework/resources/game_object_manager.h"
#include "framework/resources/pool_object.h"

namespace tamberlode {

void RegisterResourceTypes() {
    constexpr std::string_view kModule = "framework";
    types::Register<GameObjectManager, PoolObject>(kModule);
}

}  // namespace tamberlode
