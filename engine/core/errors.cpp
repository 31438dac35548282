/*
 * Names an exception by its dynamic class for the log. Only one derived from Error adds a file and
 * line to its trace; others give the class alone.
 */
#include "engine/core/errors.h"

#include "engine/core/object.h"

namespace tamberlode {

std::string ExceptionText(const std::exception& exception) {
    return ClassName(typeid(exception)) + ": " + exception.what();
}

std::string ExceptionTrace(const std::exception& exception) {
    std::string trace = ClassName(typeid(exception));
    if (const auto* error = dynamic_cast<const Error*>(&exception)) {
        trace += std::string(" at ") + error->file() + ":" + std::to_string(error->line());
    }
    return trace;
}

}  // namespace tamberlode
