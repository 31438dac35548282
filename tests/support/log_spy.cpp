/*
 * Collects log entries from its construction on, and picks out their messages by type for tests.
 */
#include "tests/support/log_spy.h"

namespace tamberlode {

LogSpy::LogSpy() {
    log::onEntry() +=
        {this, [](LogSpy& spy, const std::string& message, const std::string& trace, LogType type) {
             spy.entries.push_back({type, message, trace});
         }};
}

std::vector<std::string> LogSpy::messages(LogType type) const {
    std::vector<std::string> found;
    for (const Entry& entry : entries) {
        if (entry.type == type) found.push_back(entry.message);
    }
    return found;
}

std::vector<std::string> LogSpy::problems() const {
    std::vector<std::string> found;
    for (const Entry& entry : entries) {
        // Names the harmless types and not the bad ones, so a type added to LogType counts as a
        // problem until it is listed here.
        if (entry.type != LogType::Log && entry.type != LogType::Warning) {
            found.push_back(entry.message);
        }
    }
    return found;
}

}  // namespace tamberlode
