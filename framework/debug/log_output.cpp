/*
 * Writes log entries to a text file of this run and reads the files of earlier runs back.
 * Log::Init opens the file first and only then attaches the listener, which passes each entry from
 * the logging thread to the one shared writer. An empty _openPath means that there is no file; the
 * lock guards that path and the writing.
 */
#include "framework/debug/log_output.h"

#include "engine/core/files.h"
#include "engine/core/local_time.h"
#include "engine/core/text.h"
#include "engine/services/application.h"
#include "engine/services/device.h"
#include "framework/app/application_manager.h"
#include "framework/data/path_tool.h"
#include "framework/data/resource_io_tool.h"

namespace tamberlode {
namespace {

constexpr int kRuleLength = 117;

// Never destroyed, since another thread may log while the process ends.
LogOutPutThread& s_LogOutPutThread() {
    static auto& writer = *new LogOutPutThread;
    return writer;
}

std::string NameOfThisRun() {
    // The fields of std::tm count years from 1900 and months from 0: 124 and 2 become 2024 and 3.
    const std::tm now = LocalTime();
    return Format("{0}_Android_{1}_{2}{3}{4}#{5}_{6}_{7}", application::kProductName,
                  device::info().name, now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour,
                  now.tm_min, now.tm_sec);
}

std::string EntryText(const LogInfo& entry) {
    const std::tm now = LocalTime();
    char stamp[32]{};
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S\t", &now);
    std::string line = stamp;
    line.append(entry.m_logContent).append("\n");
    // Plain entries and warnings take one stamped line; every other type goes on to the long form
    // with its trace.
    if (entry.m_logType == LogType::Warning || entry.m_logType == LogType::Log) return line;

    // An error stands between two rules, with its trace.
    std::string text;
    text.append(kRuleLength, '-').append("\n");
    text.append(line).append("\n").append(entry.m_logTrack).append("\n");
    text.append(kRuleLength, '-').append("\n");
    return text;
}

}  // namespace

void LogOutPutThread::Init() {
    ApplicationManager::s_OnApplicationQuit += {this, &LogOutPutThread::Close};
    GuardAsError("LogOutPutThread Init Exception:", [&] {
        const std::string path = GetPath(NameOfThisRun());
        // Creates the file empty before the path is published. If this throws, _openPath stays
        // empty and Log drops its entries.
        files::Replace(path, "");
        const std::lock_guard lock(_lock);
        _openPath = path;
    });
}

void LogOutPutThread::Log(const LogInfo& entry) {
    // Held over both the test and the append, so Close cannot clear the path in between and
    // entries of two threads do not mix.
    const std::lock_guard lock(_lock);
    if (!_openPath.empty()) files::Append(_openPath, EntryText(entry));
}

void LogOutPutThread::Close() {
    // Waits for an entry that is being written; later ones find no path and are dropped.
    const std::lock_guard lock(_lock);
    _openPath.clear();
}

std::vector<std::string> LogOutPutThread::GetLogFileNameList() {
    return PathTool::GetPersistentFileNames(LogPath, expandName);
}

std::string LogOutPutThread::LoadLogContent(const std::string& logName) {
    return ResourceIOTool::ReadStringByFile(GetPath(logName));
}

std::string LogOutPutThread::GetPath(const std::string& logName) {
    std::string name = logName;
    const auto isUnsafe = [](char c) { return c == '/' || c == '\\' || c == '\0'; };
    // "a/b" becomes "a_b". The name of a new run passes through here too, so a device name with a
    // slash still gives a single file.
    std::replace_if(name.begin(), name.end(), isUnsafe, '_');
    return PathTool::GetAbsolutePath(ResLoadLocation::Persistent,
                                     PathTool::GetRelativelyPath(LogPath, name, expandName));
}

void Log::Init(bool isOpenLog) {
    log::SetEnabled(isOpenLog);
    // When logging is off, no file is created and no listener is attached.
    if (!isOpenLog) return;
    s_LogOutPutThread().Init();
    log::AddThreadedListener(&LogCallBackThread);
    log::onEntry() += &LogCallBack;
}

void Log::LogCallBackThread(const std::string& message, const std::string& track, LogType type) {
    s_LogOutPutThread().Log({message, track, type});
}

}  // namespace tamberlode
