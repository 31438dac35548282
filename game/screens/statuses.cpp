#include "game/screens/statuses.h"

#include "engine/scene/scene.h"
#include "game/data/card_data_manager.h"

namespace tamberlode {

void First::OnEnterStatus() {
    CardDataManager::instance().Init();
    scene::Load("Menu");
}

void Second::OnEnterStatus() {
    const SceneObject* manager = scene::Find("GameManager");
    if (SceneObject* data = manager ? manager->FindChild("Data") : nullptr) data->SetActive(true);
}

}  // namespace tamberlode
