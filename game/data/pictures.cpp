#include "game/data/pictures.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "framework/resources/resources_manager.h"

namespace tamberlode::pictures {

std::shared_ptr<Sprite> Named(const std::string& assetName) {
    try {
        return ResourcesManager::Load<Sprite>(assetName)->As<Sprite>();
    } catch (const MissingKeyError&) {
        log::Warning("There is no picture named " + assetName);
        return nullptr;
    }
}

std::shared_ptr<Sprite> At(const std::string& path) {
    return resources::Load<Sprite>(path);
}

}  // namespace tamberlode::pictures
