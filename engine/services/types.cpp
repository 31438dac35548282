/*
 * Enters the types of the outside services into the type registry under the module name "engine".
 */
#include "engine/services/types.h"

#include "engine/core/type_of.h"
#include "engine/services/ad_card.h"
#include "engine/services/application.h"

namespace tamberlode {

void RegisterOutsideServiceTypes() {
    types::Register<RuntimePlatform, VideoOutcome, VideoScript, AdCard>("engine");
}

}  // namespace tamberlode
