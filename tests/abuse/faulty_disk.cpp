/*
 * Stands between the program and the real open, write, fsync, close and rename. Each wrapper asks
 * its thread's disk, if there is one, whether to fail, and otherwise goes on to the real call.
 * Fails decides by the call's number, its name or whether it changes the folder. SkipFlushes is
 * apart from that: it holds for the whole process and is not undone.
 */
#include "tests/abuse/faulty_disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdarg>

namespace tamberlode {
namespace {

// A write of 250 bytes becomes three steps of 100, 100 and 50, so a caller must go on after a
// short count.
constexpr std::size_t kLongestWrite = 100;

thread_local FaultyDisk* disk = nullptr;
bool skipsFlushes = false;

bool Refuse(bool refused, int code) {
    if (refused) errno = code;
    return refused;
}

}  // namespace

FaultyDisk::FaultyDisk(Fault fault, std::size_t step) : _fault(fault), _step(step) {
    disk = this;
}

FaultyDisk::~FaultyDisk() {
    disk = nullptr;
}

bool FaultyDisk::Fails(const std::string& call, bool changesFolder) {
    const std::size_t step = _steps.size();
    _steps.push_back(call);
    switch (_fault) {
        case Fault::None: return false;
        case Fault::Once: return Refuse(step == _step, EIO);
        case Fault::Interrupted: return Refuse(step == _step, EINTR);
        case Fault::FromThenOn: return Refuse(step >= _step, EIO);
        // SIGKILL cannot be caught, so no destructor and no buffered output runs after it.
        case Fault::Kill: return step == _step && std::raise(SIGKILL);
        case Fault::Full: return Refuse(call == "write", ENOSPC);
        case Fault::ReadOnly: return Refuse(changesFolder, EROFS);
    }
    return false;
}

void SkipFlushes() {
    skipsFlushes = true;
}

extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int file, const void* bytes, std::size_t count);
int __real_fsync(int file);
int __real_close(int file);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, ...) {
    std::va_list rest;
    va_start(rest, flags);
    // The third argument is there only with O_CREAT; reading it otherwise is undefined.
    const int mode = flags & O_CREAT ? va_arg(rest, int) : 0;
    va_end(rest);
    if (disk && disk->Fails("open", (flags & O_ACCMODE) != O_RDONLY)) return -1;
    return __real_open(path, flags, mode);
}

ssize_t __wrap_write(int file, const void* bytes, std::size_t count) {
    if (!disk) return __real_write(file, bytes, count);
    return disk->Fails("write") ? -1 : __real_write(file, bytes, std::min(count, kLongestWrite));
}

int __wrap_fsync(int file) {
    if (disk && disk->Fails("fsync")) return -1;
    // With a disk in place, a skipped flush has still been recorded as a step.
    return skipsFlushes ? 0 : __real_fsync(file);
}

// A file is closed even when its close fails.
int __wrap_close(int file) {
    // Done first, so that it cannot overwrite the errno that Fails sets.
    const int result = __real_close(file);
    return disk && disk->Fails("close") ? -1 : result;
}

int __wrap_rename(const char* from, const char* to) {
    return disk && disk->Fails("rename", true) ? -1 : __real_rename(from, to);
}

}  // extern "C"

}  // namespace tamberlode
