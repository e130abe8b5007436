// Windows-style game paths over the POSIX file system: normalising,
// letter-case resolution against the real folders, the resource-pack key and
// the wildcard matcher. No state is kept: every call looks at the disk.
#pragma once

#include <string>

namespace vyr_fs {
// Every backslash or slash written as "/", runs collapsed (a leading "//" stays).
std::string Normalizar(const std::string& path);

// Lower-cased ASCII letters and "/" turned into backslashes: the pack index key.
std::string PackKey(const std::string& path);

// Windows wildcard match ("*", "?", ASCII letters without case; "*.*" matches all).
bool CoincideComodin(const char* pattern, const char* name);

// True when every component exists with exactly these letters.
bool ExisteExacta(const std::string& path);

// Finds every component ignoring ASCII letter case; on success `out` holds
// the path spelled as on disk, otherwise it is left alone.
bool ResolverInsensible(const std::string& path, std::string& out);
} // namespace vyr_fs
