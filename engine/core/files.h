// Whole files. Contents are bytes in a std::string; every failure is a FileError naming the path.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tamberlode::files {

// True for a file, false for a folder.
bool Exists(const std::string& path);

// What a reader takes when it has no measure of its own.
inline constexpr std::size_t kLargestRead = std::size_t{1} << 30;

// Only a regular file of at most `limit` bytes: a folder, a FIFO, a device and a longer file are
// refused at once, so that a file put in the way neither stops the program nor fills its memory.
std::string Read(const std::string& path, std::size_t limit = kLargestRead);

// Writes a draft beside the file, flushes it to disk and renames it, creating missing folders
// first. Whatever happens, the path holds all of its old content or all of the new. The draft is
// always made afresh, so whatever lies at its name is removed first, and no link is written
// through. The error names the draft or the file, whichever failed.
void Replace(const std::string& path, std::string_view bytes);

// Adds to the end, without waiting for the disk. Answers with the size that the file has then.
// Only into a regular file: a link there is refused, not followed.
std::size_t Append(const std::string& path, std::string_view bytes);

void Move(const std::string& from, const std::string& to);

// A file, or a folder with all that it holds. Nothing there is no error.
void Remove(const std::string& path);

// Below this folder, a write goes through no link among the folders on its way either, so that a
// link planted inside cannot lead a write out. The folder itself may be reached through links.
void KeepWritesInside(const std::string& folder);

// For a platform whose files are only in memory. Replace, Move and Remove call it, before they
// return, with each path that they have changed.
using Mirror = void (*)(const char* path);
void SetMirror(Mirror mirror);

bool IsFolder(const std::string& path);
// With all missing parents.
void CreateFolder(const std::string& path);

// The paths of what lies directly in a folder, ordered by name. A link counts as a file, so that
// a walk neither leaves the tree nor runs in a circle.
std::vector<std::string> FilesIn(const std::string& folder);
std::vector<std::string> FoldersIn(const std::string& folder);

// From the root, without links, dots or a last "/". Nothing need be there.
std::string FullPath(const std::string& path);

}  // namespace tamberlode::files
