/*
 * Puts the tag before a message and passes it to the engine log by its type; in JustErrors mode
 * anything but an error is dropped before the text is built.
 */
#include "framework/resources/logger.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace tamberlode {

void Logger::L(LogType type, const std::string& tag, const std::string& message) {
    if (logMode == LogMode::JustErrors && type != LogType::Error) return;
    const std::string entry = Format("[{0}] {1}", tag, message);
    switch (type) {
        case LogType::Error: return log::Error(entry);
        case LogType::Warning: return log::Warning(entry);
        case LogType::Info: return log::Info(entry);
    }
}

}  // namespace tamberlode
