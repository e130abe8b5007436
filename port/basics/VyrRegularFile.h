// Readers of data files take only regular files: a folder, a device or a pipe
// where a file should be has no length to size a buffer from (a folder's
// reports LONG_MAX), so it is refused with one line naming it.
#pragma once

#include <cstdio>
#include <string>

namespace vyr_fs {
// Whether the open stream is a regular file; anything else gets the line.
bool IsRegularFile(std::FILE* f, const std::string& name);

// The byte length of an open regular file (its position left alone), or -1
// with the line for anything else.
long long RegularFileSize(std::FILE* f, const std::string& name);

// For readers that open through a stream library: false for a missing path
// (no line: the caller says what is missing) and, with the line, for a path
// that is not a regular file.
bool IsRegularFilePath(const std::string& path);
} // namespace vyr_fs
