#include "game/screens/statuses.h"

#include "engine/scene/clock.h"
#include "engine/scene/scene.h"
#include "framework/ui/ui_manager.h"
#include "game/data/card_data_manager.h"
#include "game/data/texts.h"

namespace tamberlode {
namespace {

constexpr float kWarningTime = 3;
// Longer than the toast with its fades, so that these never queue up.
constexpr double kBetweenWarnings = 5;

void WarnOfFailedSave() {
    static double quietUntil = 0;
    if (clock::time() < quietUntil) return;
    quietUntil = clock::time() + kBetweenWarnings;
    UIManager::ShowMessage(Localised("SaveFailed"), kWarningTime, ToastPositionEnum::middle);
}

}  // namespace

void First::OnEnterStatus() {
    UserSettingsRepository::onSaveFailed = &WarnOfFailedSave;
    CardDataManager::instance().Init();
    scene::Load("Menu");
}

void Second::OnEnterStatus() {
    const SceneObject* manager = scene::Find("GameManager");
    if (SceneObject* data = manager ? manager->FindChild("Data") : nullptr) data->SetActive(true);
}

}  // namespace tamberlode
