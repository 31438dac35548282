/*
 * Reports a failed Value::As, naming an empty value "none" because its std::any has the type void.
 */
#include "engine/core/value.h"

#include "engine/core/errors.h"

namespace tamberlode {

void Value::ThrowCastError(const std::type_info& wanted) const {
    throw CastError(Format("Expected {0}, found {1}", ClassName(wanted),
                           isNone() ? "none" : ClassName(type())));
}

}  // namespace tamberlode
