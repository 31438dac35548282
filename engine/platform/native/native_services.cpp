/*
 * Gathers what a Linux machine offers the engine (folders, locale, hardware data, HTTP through
 * libcurl) and starts the services with it. Machine data and locale fall back to plain values, but
 * a missing home folder or an unreadable link to the program throws.
 */
#include "engine/platform/native/native_services.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/errors.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/platform/native/curl_backend.h"

namespace tamberlode {
namespace {

constexpr long kMegabyte = 1024 * 1024;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string UserDataFolder() {
    // The XDG rules say to disregard a relative path.
    const std::string chosen = Environment("XDG_DATA_HOME");
    if (chosen.starts_with('/')) return chosen + "/tamberlode";

    std::string home = Environment("HOME");
    // The user database is asked only when HOME is unset or empty, and may have no entry for the
    // user.
    if (const passwd* user = home.empty() ? getpwuid(getuid()) : nullptr) home = user->pw_dir;
    if (home.empty()) throw FileError("There is no home folder to save in; give --data-dir");
    return home + "/.local/share/tamberlode";
}

std::string Locale() {
    // In the POSIX order of precedence; an empty variable counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = Environment(name); !locale.empty()) return locale;
    }
    return "C";
}

DeviceInfo DescribeMachine() {
    DeviceInfo machine{.language = device::LanguageName(Locale()), .model = "PC"};
    if (utsname system; uname(&system) == 0) {
        machine.name = system.nodename;
        machine.operatingSystem = std::string(system.sysname) + " " + system.release;
        machine.processorType = system.machine;
    }
    // sysconf gives -1 for what it can't tell, hence the lower bounds here and below. As for
    // memory, 4194304 pages of 4096 bytes make 16384 megabytes.
    machine.processorCount = std::max(1, Saturate(sysconf(_SC_NPROCESSORS_ONLN)));
    machine.systemMemorySize =
        std::max(0, Saturate(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte));
    return machine;
}

std::string AssetFolder() {
    // Taken from the executable's link, so the assets are found whatever the working folder is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace

void StartNativeServices(LaunchOptions options, audio::Output sound) {
    if (options.dataFolder.empty()) options.dataFolder = UserDataFolder();
    services::Start(options, {.assetFolder = AssetFolder(),
                              .device = DescribeMachine(),
                              .http = MakeCurlBackend(),
                              .audio = sound});
}

}  // namespace tamberlode
