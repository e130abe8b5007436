// The one door through which every layer opens game files by their
// Windows-style names; shaped like the stdio open functions it replaces.
#pragma once

#include <cstdio>

// A stdio stream, or null with errno set (EINVAL for a null argument, ENOENT
// when a read-mode name is found under no letter case, EACCES for a relative
// name that climbs out of the working folder, EISDIR for a read-mode name
// that is a folder or anything else but a regular file, said in one line).
FILE* qel_fopen(const char* path, const char* mode);

// 0 with the stream in *out, or the errno value with *out null; EINVAL for a
// null out pointer.
int qel_fopen_s(FILE** out, const char* path, const char* mode);
