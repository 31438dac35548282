/*
 * Wraps file system calls so that a failed read, write, move, removal or listing throws a
 * FileError with the action, path and reason, while Exists and IsFolder just answer false. Replace
 * writes a draft beside the target, flushes it and renames it into place, so a reader finds the
 * old bytes or the new, not a mixture. Replace and Append first check the folders on the way
 * against guardedFolder. Replace, Move and Remove call the mirror hook once the change is made.
 * The guard and the hook are shared by the whole process.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace tamberlode::files {
namespace {

constexpr std::string_view kDraftSuffix = "~";

// Does nothing until SetMirror is called, so it can be called without a null check.
Mirror tellMirror = [](const char*) {};
std::string guardedFolder;

[[noreturn]] void Refuse(const char* action, const std::string& path, const std::string& reason) {
    throw FileError(std::string("Cannot ") + action + " " + path + ": " + reason);
}

// The default is read at each call, so nothing that may change errno should come between the
// failure and this.
[[noreturn]] void Fail(const char* action, const std::string& path, int code = errno) {
    Refuse(action, path, std::strerror(code));
}

class OpenFile {
public:
    // A failed open leaves a negative descriptor, which callers must check. The mode matters only
    // with O_CREAT, and the umask narrows it.
    OpenFile(const std::string& path, int flags)
        : descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { Close(); }

    // The descriptor is given up before it is closed, so the destructor does not close it a second
    // time. True when there is nothing to close.
    bool Close() { return descriptor < 0 || ::close(std::exchange(descriptor, -1)) == 0; }

    int descriptor;
};

bool Write(const OpenFile& file, std::string_view bytes) {
    if (file.descriptor < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        // One call may take only part: if 4 of 10 bytes go out, the next round offers the other 6.
        // An interrupted call is repeated.
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

// The last part of the path is the caller's to open without following a link.
void RefuseLinkedFolders(const std::string& path) {
    // The added slash keeps a guard of "data" from matching "database/x".
    if (guardedFolder.empty() || !path.starts_with(guardedFolder + "/")) return;
    std::string folder = guardedFolder;
    const std::filesystem::path inside = std::filesystem::path(path.substr(folder.size() + 1));
    for (const auto& part : inside.parent_path()) {
        folder += "/" + part.string();
        struct stat status;
        // lstat looks at the link itself. A folder that does not exist yet passes, since it is no
        // link.
        if (::lstat(folder.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
            Refuse("write", path, folder + " is a link");
        }
    }
}

std::string NotRegular(mode_t mode) {
    const char* kind = S_ISDIR(mode)                    ? "a folder"
                       : S_ISFIFO(mode)                 ? "a FIFO"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                        : "something else";
    return Format("it is {0}, not a regular file", kind);
}

std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kMebibyte = std::size_t{1} << 20;
    // 3145728 gives "3 MiB", but one byte more gives "3145729 bytes", so the stated limit is
    // exact.
    if (bytes >= kMebibyte && bytes % kMebibyte == 0) return Format("{0} MiB", bytes / kMebibyte);
    return Format("{0} bytes", bytes);
}

// Only a file that this creates, so never through a link that someone has put in its place.
bool WriteToDisk(const std::string& path, std::string_view bytes) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    // The close is checked as well, because some file systems report a failed write only then.
    return Write(file, bytes) && ::fsync(file.descriptor) == 0 && file.Close();
}

// Whatever a kill or a hand has left there, be it a file, a link or a folder. A link goes itself,
// not what it points to.
void Clear(const std::string& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error) Fail("remove", path, error.value());
}

std::string FolderOf(const std::string& path) {
    // A bare file name has no parent part, so its folder is the current one.
    const std::string folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder;
}

// Makes a rename last through a power cut. Not every file system can, and the file is whole anyway.
void FlushFolderOf(const std::string& path) {
    const OpenFile folder(FolderOf(path), O_RDONLY);
    if (folder.descriptor >= 0) ::fsync(folder.descriptor);
}

std::vector<std::string> List(const std::string& folder, bool folders) {
    std::vector<std::string> paths;
    try {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // The status is that of the entry itself, so a link to a folder is listed among the
            // files.
            if (is_directory(entry.symlink_status()) == folders) paths.push_back(entry.path());
        }
    } catch (const std::filesystem::filesystem_error& error) {
        Fail("list", folder, error.code().value());
    }
    // Directory order is unspecified, so sorting gives callers a steady one.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace

bool Exists(const std::string& path) {
    struct stat status;
    // Follows links, so a link whose target is gone does not exist.
    return ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

std::string Read(const std::string& path, std::size_t limit) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer, who may never come.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    struct stat status;
    // Asks about the opened descriptor, not the path, so the answers hold for the very file that
    // is read.
    if (file.descriptor < 0 || ::fstat(file.descriptor, &status) != 0) Fail("read", path);
    if (!S_ISREG(status.st_mode)) Refuse("read", path, NotRegular(status.st_mode));
    const auto tooLarge = [&] { Refuse("read", path, "it is larger than " + SizeText(limit)); };
    if (static_cast<std::uintmax_t>(status.st_size) > limit) tooLarge();

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char block[16384];
    while (const ssize_t count = ::read(file.descriptor, block, sizeof block)) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        // Interrupted before any byte came, so read again.
        if (count <= 0) continue;
        // It may grow while it is read.
        if (static_cast<std::size_t>(count) > limit - bytes.size()) tooLarge();
        // The check above keeps the size within `limit`, so its subtraction cannot wrap.
        bytes.append(block, count);
    }
    return bytes;
}

void Replace(const std::string& path, std::string_view bytes) {
    // Comes before create_directories, which would follow a link and make folders beyond it.
    RefuseLinkedFolders(path);
    std::error_code error;
    std::filesystem::create_directories(FolderOf(path), error);
    if (error) Fail("write", path, error.value());

    const std::string draft = path + std::string(kDraftSuffix);
    // WriteToDisk insists on creating the draft, so a leftover one would make it fail.
    Clear(draft);
    const auto failed = [&](const std::string& failing) {
        // Saved first, as unlink may overwrite errno.
        const int code = errno;
        ::unlink(draft.c_str());
        Fail("write", failing, code);
    };
    if (!WriteToDisk(draft, bytes)) failed(draft);
    // The draft lies in the target's folder, so this is a rename within one directory that
    // replaces the old file in one step.
    if (std::rename(draft.c_str(), path.c_str()) != 0) failed(path);
    FlushFolderOf(path);
    tellMirror(path.c_str());
}

std::size_t Append(const std::string& path, std::string_view bytes) {
    // Neither through a link out of the folder, nor into a FIFO that no one reads.
    RefuseLinkedFolders(path);
    const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
    struct stat status;
    // A FIFO that no one reads will not even open.
    if (file.descriptor < 0 && errno == ENXIO && ::lstat(path.c_str(), &status) == 0) {
        Refuse("write", path, NotRegular(status.st_mode));
    }
    if (file.descriptor < 0 || ::fstat(file.descriptor, &status) != 0) Fail("write", path);
    if (!S_ISREG(status.st_mode)) Refuse("write", path, NotRegular(status.st_mode));
    if (!Write(file, bytes) || ::fstat(file.descriptor, &status) != 0) Fail("write", path);
    // The size of the whole file, not of what was added: 20 bytes appended to 100 give 120 when no
    // one else writes.
    return static_cast<std::size_t>(status.st_size);
}

void Move(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail("move", from);
    FlushFolderOf(to);
    tellMirror(to.c_str());
    tellMirror(from.c_str());
}

void Remove(const std::string& path) {
    std::error_code error;
    // A missing path is no error, and a folder goes with all it holds.
    std::filesystem::remove_all(path, error);
    if (error) Fail("remove", path, error.value());
    tellMirror(path.c_str());
}

void KeepWritesInside(const std::string& folder) {
    // Compared as text, so it must be spelt as the paths are and have no slash at its end. An
    // empty one turns the check off.
    guardedFolder = folder;
}

void SetMirror(Mirror mirror) {
    tellMirror = mirror;
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

void CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Fail("create", path, error.value());
}

std::vector<std::string> FilesIn(const std::string& folder) {
    return List(folder, false);
}

std::vector<std::string> FoldersIn(const std::string& folder) {
    return List(folder, true);
}

std::string FullPath(const std::string& path) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    // Resolves links and dots in the part that exists; the rest of the path need not exist.
    if (!error) full = std::filesystem::weakly_canonical(full, error);
    if (error) Fail("find", path, error.value());
    // Drops a slash at the end: "/a/b/" has no file name, so its parent path "/a/b" is returned.
    return full.has_filename() ? full : full.parent_path();
}

}  // namespace tamberlode::files
