// Whole files. Contents are bytes in a std::string; every failure is a FileError naming the path.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamberlode::files {

// True for a file, false for a folder.
bool Exists(const std::string& path);

std::string Read(const std::string& path);

// Writes beside the file, flushes to disk and renames, creating missing folders first. Whatever
// happens, the path holds all of its old content or all of the new.
void Replace(const std::string& path, std::string_view bytes);

// Adds to the end, without waiting for the disk. Answers with the size that the file has then.
std::size_t Append(const std::string& path, std::string_view bytes);

void Move(const std::string& from, const std::string& to);

// A file, or a folder with all that it holds. Nothing there is no error.
void Remove(const std::string& path);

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
