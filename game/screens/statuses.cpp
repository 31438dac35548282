#include "game/screens/statuses.h"

#include <cstdlib>

#include "engine/scene/clock.h"
#include "engine/scene/scene.h"
#include "framework/ui/ui_manager.h"
#include "game/data/card_data_manager.h"
#include "game/data/texts.h"

namespace tamberlode {
namespace {

constexpr float kWarningTime = 3;
// Long enough to read a path.
constexpr float kKeptAsideTime = 8;
// Longer than the toast with its fades, so that these never queue up.
constexpr double kBetweenWarnings = 5;

void WarnOfFailedSave() {
    static double quietUntil = 0;
    if (clock::time() < quietUntil) return;
    quietUntil = clock::time() + kBetweenWarnings;
    UIManager::ShowMessage(Localised("SaveFailed"), kWarningTime, ToastPositionEnum::middle);
}

// With "~" for the home folder, as people write it, so that the toast's letters stay large.
std::string Shortened(const std::string& path) {
    const char* home = std::getenv("HOME");
    const std::string prefix = home ? std::string(home) + "/" : "";
    return prefix.size() > 1 && path.starts_with(prefix) ? "~/" + path.substr(prefix.size()) : path;
}

void TellOfUnreadableSave(const std::string& keptAs) {
    UIManager::ShowMessage(Localised("SaveUnreadable", Shortened(keptAs)), kKeptAsideTime,
                           ToastPositionEnum::middle);
}

}  // namespace

void First::OnEnterStatus() {
    UserSettingsRepository::onSaveFailed = &WarnOfFailedSave;
    UserSettingsRepository::onKeptAside = &TellOfUnreadableSave;
    CardDataManager::instance().Init();
    scene::Load("Menu");
}

void Second::OnEnterStatus() {
    const SceneObject* manager = scene::Find("GameManager");
    if (SceneObject* data = manager ? manager->FindChild("Data") : nullptr) data->SetActive(true);
}

}  // namespace tamberlode
