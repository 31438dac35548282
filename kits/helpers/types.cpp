/*
 * Enters the helper types in the type registry under one module name, so RegisterHelperTypes has
 * to run before anything looks them up there.
 */
#include "kits/helpers/types.h"

#include "engine/core/type_of.h"
#include "kits/helpers/camera_fade.h"
#include "kits/helpers/camera_shoke.h"
#include "kits/helpers/events.h"
#include "kits/helpers/path_utils.h"
#include "kits/helpers/protocol.h"

namespace tamberlode {

void RegisterHelperTypes() {
    using namespace GameEngine;
    using namespace Protocol;
    using namespace Vaskel::Framework;
    // The using-directives above let types from several namespaces be listed by their short names,
    // and they end with this function.
    constexpr std::string_view kModule = "kits";
    types::Register<CameraShoke, Tools::CameraFade, Utils::SpecialPathType>(kModule);
    types::Register<IntEvent, StringEvent, FloatEvent, BoolEvent>(kModule);
    types::Register<SendMode, MessageModeAttribute, ModuleAttribute>(kModule);
    types::Register<IProtocolMessageInterface, IProtocolStructInterface, IDerivedMessageInterface>(
        kModule);
}

}  // namespace tamberlode
