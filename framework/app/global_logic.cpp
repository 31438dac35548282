/*
 * Creates global logics by class name, keeps them in a map that owns them, and steps them on each
 * application update once Init has subscribed OnUpdate.
 */
#include "framework/app/global_logic.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "framework/app/application_manager.h"

namespace tamberlode {

void GlobalLogicManager::Init() {
    ApplicationManager::s_OnApplicationUpdate += &OnUpdate;
}

void GlobalLogicManager::InitLogic(const std::string& logicName) {
    // Checked before creation, so a repeated name builds no second object.
    if (s_GlobalStatus.contains(logicName)) throw DuplicateKeyError(logicName + " is Inited!");
    IApplicationGlobalLogic& logic =
        *s_GlobalStatus.Add(logicName, types::Create<IApplicationGlobalLogic>(logicName));
    // The logic is already in the map here, so one whose Init throws stays there and is still
    // updated.
    GuardAsError("", [&] { logic.Init(); });
}

IApplicationGlobalLogic& GlobalLogicManager::GetLogic(const std::string& logicName) {
    if (const auto* logic = s_GlobalStatus.Find(logicName)) return **logic;
    throw MissingKeyError("not find " + logicName);
}

void GlobalLogicManager::OnUpdate() {
    // Each logic has its own guard, so one that throws does not keep those after it from their
    // update.
    for (const auto& entry : s_GlobalStatus) GuardAsError("", [&] { entry.second->Update(); });
}

}  // namespace tamberlode
