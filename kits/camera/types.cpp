/*
 * Registers this kit's camera components with the type registry, all under one module name,
 * together with the touch controller's state enum, which has an entry of its own.
 */
#include "kits/camera/types.h"

#include "engine/core/type_of.h"
#include "kits/camera/camera_shaker.h"
#include "kits/camera/camera_shaker_effect.h"
#include "kits/camera/input_3d_controller.h"

namespace tamberlode {

void RegisterCameraTypes() {
    constexpr std::string_view kModule = "kits";
    types::Register<CameraControl, Input3DController, Input3DController::CAMERA_STATE>(kModule);
    types::Register<BaseCamera, FollowedCamera, FollowedCameraDolly>(kModule);
    types::Register<CameraShaker, CameraShakerFall, CameraShakerEffect>(kModule);
}

}  // namespace tamberlode
