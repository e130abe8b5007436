// A file name taken from a table record, as a plain name inside the folder it
// is looked up in. A non-ASCII character becomes '_' first (its low byte could
// be a '.' or a '\' of its own); a name with a separator, a ':' or a ".." is
// refused (empty).
// Departure [path-climb-refused]: a table cannot name a file outside the folder it is read from.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

std::string Vyr_TableFileName(const char16_t* name, std::size_t count);
// Only the narrowing: up to max characters, non-ASCII as '_'.
std::string Vyr_TableAscii(const char16_t* name, std::size_t count, std::size_t max);
std::string Vyr_TableFileName(const char* name, std::size_t count);
// A folder below the one it is looked up in, narrowed as above; none when it
// names a drive, a way up or the root.
std::optional<std::string> Vyr_TableFolder(const char16_t* name, std::size_t count, std::size_t max);
