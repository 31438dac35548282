/*
 * Registers the application shell's types in a single call, so that they can be found by name; a
 * class missing from the list cannot be created that way.
 */
#include "framework/app/types.h"

#include "engine/core/type_of.h"
#include "framework/app/application_manager.h"
#include "framework/app/application_status.h"
#include "framework/app/camera_fade.h"
#include "framework/app/global_logic.h"
#include "framework/app/single_instance.h"

namespace tamberlode {

void RegisterAppTypes() {
    types::Register<AppMode, ApplicationManager, SingleInstance, IApplicationGlobalLogic,
                    IApplicationStatus, ScreenFade, CameraFade>("framework");
}

}  // namespace tamberlode
