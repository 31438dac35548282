/*
 * Hands log entries to two sets of listeners. The shorthands build a message and a trace and end
 * in Write, which calls the any-thread listeners first and then, on the main thread only, those of
 * onEntry. The lock guards the any-thread listeners alone, so onEntry must be left to the main
 * thread.
 */
#include "engine/core/log.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace tamberlode::log {
namespace {

struct Listeners {
    Listener mainThread;
    Listener anyThread;
    std::mutex anyThreadLock;
};

Listeners& listeners() {
    // Never destroyed, so that static objects can still log while the program shuts down.
    static auto& all = *new Listeners;
    return all;
}

const std::thread::id kMainThread = std::this_thread::get_id();
std::atomic<bool> switchedOn = true;
// One flag for each thread: a listener's own entries are dropped, while other threads go on
// logging.
thread_local bool writing = false;

void Tell(const Listener& event, const std::string& message, const std::string& trace,
          LogType type) {
    // Listeners are called one by one, so that one that throws does not silence the rest.
    for (const Listener& listener : event.Split()) {
        try {
            listener(message, trace, type);
        } catch (const std::exception&) {
            // There is nowhere left to report a failure of the log itself.
        }
    }
}

}  // namespace

Listener& onEntry() {
    return listeners().mainThread;
}

void AddThreadedListener(const Listener& listener) {
    const std::lock_guard lock(listeners().anyThreadLock);
    listeners().anyThread += listener;
}

void SetEnabled(bool enabled) {
    switchedOn = enabled;
}

void Write(LogType type, const std::string& message, const std::string& trace) {
    if (!switchedOn || writing) return;
    std::unique_lock lock(listeners().anyThreadLock);
    // Listeners run on a copy, outside the lock. Under it, one that called AddThreadedListener
    // would deadlock.
    const Listener anyThread = listeners().anyThread;
    lock.unlock();

    writing = true;
    Tell(anyThread, message, trace, type);
    if (std::this_thread::get_id() == kMainThread) Tell(onEntry(), message, trace, type);
    writing = false;
}

void Info(const std::string& message) {
    Write(LogType::Log, message, {});
}

void Warning(const std::string& message) {
    Write(LogType::Warning, message, {});
}

void Error(const std::string& message, const char* file, int line) {
    Write(LogType::Error, message, std::string("at ") + file + ":" + std::to_string(line));
}

void Exception(const std::exception& exception, std::string_view context) {
    std::string trace = ExceptionTrace(exception);
    if (!context.empty()) trace.append("\nin ").append(context);
    Write(LogType::Exception, exception.what(), trace);
}

}  // namespace tamberlode::log
