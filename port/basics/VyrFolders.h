// Folders and file sizes for the layers above the platform line: the
// client's data folder and the copies it makes there.
#pragma once

#include <cstdint>
#include <string>

namespace vyr_fs {
// Makes one folder (owner and group may enter it); true when it exists afterwards.
bool CreateFolder(const std::string& ruta);

// Makes the folder the process's current one; false when it cannot.
bool ChangeCurrentFolder(const std::string& ruta);

// The private folder of the saved login session (the platform's preference
// path of organisation and application "vyr"), ending with its separator;
// $VYR_SESSION_DIR overrides it. Empty when the platform has none.
std::string SessionFolder();

// The size of a regular file, or -1 when there is none.
int64_t FileSize(const std::string& ruta);
} // namespace vyr_fs
