/*
 * Registers two enums of the math kit with the type registry under "kits".
 */
#include "kits/math/types.h"

#include "engine/core/type_of.h"
#include "kits/math/g_math.h"
#include "kits/math/property_value.h"

namespace tamberlode {

void RegisterMathTypes() {
    types::Register<GMath::LinePointSide, CPropertyValue::eValueType>("kits");
}

}  // namespace tamberlode
